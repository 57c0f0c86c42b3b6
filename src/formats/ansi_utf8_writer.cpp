/*
 * Paints each row on its own for a UTF-8 terminal, with a colour sequence only where the attribute
 * changes along the row. The form that returns a string runs the sink form into memory.
 */
#include "formats/ansi_utf8_writer.h"

#include <optional>

#include "formats/pc_colours.h"
#include "formats/streamed_write.h"
#include "platform/cp437.h"

namespace pcs {

std::string terminalColours(std::uint8_t attribute, bool iceColours) {
    int foreground = foregroundOf(attribute);
    int background = backgroundOf(attribute, iceColours);
    // The leading 0 clears a blink left by the cell before. Foreground 12 gives 90 +
    // AnsiColourOfPc[4], foreground 4 gives 30 plus the same entry.
    std::string sgr = "\x1B[0;" + std::to_string((foreground < 8 ? 30 : 90) + AnsiColourOfPc[foreground & 7]) + ";" +
                      std::to_string((background < 8 ? 40 : 100) + AnsiColourOfPc[background & 7]);
    if (blinks(attribute, iceColours)) sgr += ";5";
    return sgr + "m";
}

ArtWrite writeAnsiUtf8(const Art& art) {
    return writtenInMemory([&art](SinkBuffer& out) {
        writeAnsiUtf8(art, out);
        return ArtWrite{};
    });
}

void writeAnsiUtf8(const Art& art, SinkBuffer& out) {
    for (int row = 1; row <= art.height && out.error() == 0; ++row) {
        // The colours of the first cell are set even where they are 07h: the
        // terminal's own may be black on white.
        std::optional<std::uint8_t> attribute;
        for (int column = 1; column <= art.width; ++column) {
            const Cell& cell = art.at(row, column);
            if (cell.attribute != attribute) out += terminalColours(cell.attribute, art.iceColours);
            attribute = cell.attribute;
            out += cp437DistinctCharacter(cell.character);
        }
        // The reset undoes the row's colours, so `attribute` must start empty again on the next
        // row.
        out += "\x1B[0m\r\n";
    }
}

}  // namespace pcs
