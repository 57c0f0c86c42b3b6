#include "formats/ansi_writer.h"

#include "formats/hex_byte.h"
#include "formats/pc_colours.h"
#include "formats/sauce.h"
#include "formats/streamed_write.h"
#include "formats/text_writer.h"

namespace pcs {
namespace {

constexpr std::string_view ControlBytes{"\x07\x08\x09\x0A\x0D\x1A\x1B", 7};
constexpr std::uint8_t BrightBit = 0x08;

// Looked for before a byte is written, so that a refused art writes nothing.
std::optional<FormatError> firstControlCell(const Art& art) {
    for (int row = 1; row <= art.height; ++row) {
        int used = plainTrimmedWidth(art, row);
        for (int column = 1; column <= used; ++column) {
            std::uint8_t character = art.at(row, column).character;
            if (isAnsiControlByte(character))
                return FormatError{
                    .line = row,
                    .column = column,
                    .message = "byte " + hexByte(character) + " acts as a control in ANSI: use .bin or .xb"};
        }
    }
    return std::nullopt;
}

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
    return writtenInMemory([&art](SinkBuffer& out) { return writeAnsi(art, out); });
}

ArtWrite writeAnsi(const Art& art, SinkBuffer& out) {
    ArtWrite written;
    written.error = firstControlCell(art);
    if (written.error) return written;
    std::uint8_t attribute = PlainAttribute;
    bool colour = false;
    bool afterFullRow = false;
    for (int row = 1; row <= art.height && out.error() == 0; ++row) {
        if (row > 1 && !afterFullRow) out += "\r\n";
        int used = plainTrimmedWidth(art, row);
        bool lastRow = row == art.height;
        int cellsWritten = used;
        if ((afterFullRow || lastRow) && used == 0) {
            out += ansiAttributeChange(attribute, PlainAttribute) + ' ';
            attribute = PlainAttribute;
            cellsWritten = 1;  // in art one column wide the blank fills the row: no line end after it
        }
        for (int column = 1; column <= used; ++column) {
            const Cell& cell = art.at(row, column);
            out += ansiAttributeChange(attribute, cell.attribute);
            colour = colour || cell.attribute != PlainAttribute;
            attribute = cell.attribute;
            out += static_cast<char>(cell.character);
        }
        afterFullRow = cellsWritten == art.width;
    }
    if (attribute != PlainAttribute) out += "\x1B[0m";
    if (!art.sauce) return written;
    Sauce sauce = sauceFor(art, SauceCharacterData, colour ? SauceAnsiFile : SauceAsciiFile);
    sauce.tinfo1 = static_cast<std::uint16_t>(art.width);
    sauce.tinfo2 = static_cast<std::uint16_t>(art.height);
    out += sauceBlock(sauce, static_cast<std::uint32_t>(out.size()));
    return written;
}

}  // namespace pcs
