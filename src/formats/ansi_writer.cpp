#include "formats/ansi_writer.h"

#include "formats/hex_byte.h"
#include "formats/pc_colours.h"
#include "formats/sauce.h"
#include "formats/text_writer.h"

namespace pcs {
namespace {

constexpr std::string_view ControlBytes{"\x07\x08\x09\x0A\x0D\x1A\x1B", 7};
constexpr std::uint8_t BrightBit = 0x08;

}  // namespace

bool isAnsiControlByte(std::uint8_t byte) {
    return ControlBytes.find(static_cast<char>(byte)) != std::string_view::npos;
}

std::string ansiAttributeChange(std::uint8_t from, std::uint8_t to) {
    if (from == to) return {};
    // Bold and blink go off only with a reset.
    bool reset = ((from & BrightBit) && !(to & BrightBit)) || ((from & BlinkBit) && !(to & BlinkBit));
    std::uint8_t base = reset ? PlainAttribute : from;
    std::string parameters = reset ? "0" : "";
    auto add = [&parameters](int value) {
        if (!parameters.empty()) parameters += ';';
        parameters += std::to_string(value);
    };
    if ((to & BrightBit) && !(base & BrightBit)) add(1);
    if ((to & BlinkBit) && !(base & BlinkBit)) add(5);
    if ((to & 0x07) != (base & 0x07)) add(30 + AnsiColourOfPc[to & 0x07]);
    if ((to & 0x70) != (base & 0x70)) add(40 + AnsiColourOfPc[(to >> 4) & 0x07]);
    return "\x1B[" + parameters + "m";
}

ArtWrite writeAnsi(const Art& art) {
    ArtWrite written;
    std::string& text = written.bytes;
    std::uint8_t attribute = PlainAttribute;
    bool colour = false;
    bool afterFullRow = false;
    for (int row = 1; row <= art.height; ++row) {
        if (row > 1 && !afterFullRow) text += "\r\n";
        int used = plainTrimmedWidth(art, row);
        bool lastRow = row == art.height;
        int cellsWritten = used;
        if ((afterFullRow || lastRow) && used == 0) {
            text += ansiAttributeChange(attribute, PlainAttribute) + ' ';
            attribute = PlainAttribute;
            cellsWritten = 1;  // in art one column wide the blank fills the row: no line end after it
        }
        for (int column = 1; column <= used; ++column) {
            const Cell& cell = art.at(row, column);
            if (isAnsiControlByte(cell.character)) {
                written.error = Diagnostic{
                    .line = row,
                    .column = column,
                    .message = "byte " + hexByte(cell.character) + " acts as a control in ANSI: use .bin or .xb"};
                return written;
            }
            text += ansiAttributeChange(attribute, cell.attribute);
            colour = colour || cell.attribute != PlainAttribute;
            attribute = cell.attribute;
            text += static_cast<char>(cell.character);
        }
        afterFullRow = cellsWritten == art.width;
    }
    if (attribute != PlainAttribute) text += "\x1B[0m";
    if (!art.sauce) return written;
    Sauce sauce = sauceFor(art, SauceCharacterData, colour ? SauceAnsiFile : SauceAsciiFile);
    sauce.tinfo1 = static_cast<std::uint16_t>(art.width);
    sauce.tinfo2 = static_cast<std::uint16_t>(art.height);
    text += sauceBlock(sauce, static_cast<std::uint32_t>(text.size()));
    return written;
}

}  // namespace pcs
