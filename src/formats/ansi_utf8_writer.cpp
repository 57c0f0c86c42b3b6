#include "formats/ansi_utf8_writer.h"

#include <algorithm>

#include "formats/pc_colours.h"
#include "formats/streamed_write.h"
#include "platform/cp437.h"

namespace pcs {
namespace {

std::string terminalColours(std::uint8_t attribute, bool iceColours) {
    int foreground = foregroundOf(attribute);
    int background = backgroundOf(attribute, iceColours);
    std::string sgr = "\x1B[0;" + std::to_string((foreground < 8 ? 30 : 90) + AnsiColourOfPc[foreground & 7]) + ";" +
                      std::to_string((background < 8 ? 40 : 100) + AnsiColourOfPc[background & 7]);
    if (blinks(attribute, iceColours)) sgr += ";5";
    return sgr + "m";
}

// The columns up to the last that is not a blank in 07h: the zero byte is a
// character of its own here, not trimmed.
int usedWidth(const Art& art, int row) {
    int width = art.width;
    while (width > 0 && art.at(row, width) == Cell{' ', PlainAttribute}) --width;
    return width;
}

}  // namespace

ArtWrite writeAnsiUtf8(const Art& art) {
    return writtenInMemory([&art](SinkBuffer& out) {
        writeAnsiUtf8(art, out);
        return ArtWrite{};
    });
}

void writeAnsiUtf8(const Art& art, SinkBuffer& out) {
    std::vector<int> used(static_cast<std::size_t>(art.height));
    for (int row = 1; row <= art.height; ++row) used[static_cast<std::size_t>(row - 1)] = usedWidth(art, row);
    // The width is in no header: the widest row gives it.
    if (*std::max_element(used.begin(), used.end()) < art.width) used.front() = art.width;
    for (int row = 1; row <= art.height && out.error() == 0; ++row) {
        std::uint8_t attribute = PlainAttribute;
        for (int column = 1; column <= used[static_cast<std::size_t>(row - 1)]; ++column) {
            const Cell& cell = art.at(row, column);
            if (cell.attribute != attribute) out += terminalColours(cell.attribute, art.iceColours);
            attribute = cell.attribute;
            out += cp437DistinctCharacter(cell.character);
        }
        if (attribute != PlainAttribute) out += "\x1B[0m";
        out += "\r\n";
    }
}

}  // namespace pcs
