// The UTF-8 ANSI output in a UTF-8 terminal (libvterm): every cell's glyph and
// colours as the art has them, in a terminal as wide as the art and in a wider one.
#include <gtest/gtest.h>

#include "convert/convert_support.h"
#include "formats/ansi_utf8_writer.h"
#include "formats/pc_colours.h"
#include "platform/cp437.h"
#include "support/vterm_screen.h"

namespace pcs {
namespace {

// A PC colour as libvterm numbers it: ANSI's order, the bright eight after.
int terminalColour(int pc) { return AnsiColourOfPc[pc & 7] + (pc & 8); }

TEST(AnsiUtf8Writer, ATerminalShowsEveryCellInItsColours) {
    constexpr int Width = 80, Height = 30;
    for (bool ice : {false, true}) {
        for (int terminalWidth : {80, 132}) {
            SCOPED_TRACE(std::to_string(terminalWidth) + (ice ? " iCE" : " blink"));
            Art art = testing::colourArt(Width, Height, ice);
            for (std::size_t i = 0; i < art.cells.size(); i += 7) art.cells[i].character = static_cast<std::uint8_t>(i);
            std::string bytes = writeAnsiUtf8(art).bytes;
            EXPECT_EQ(bytes.find("SAUCE"), std::string::npos);
            testing::VtermScreen terminal(Height + 1, terminalWidth);  // the last CR LF scrolls nothing away
            terminal.feed(bytes);
            int wrong = 0;
            for (int row = 1; row <= Height; ++row)
                for (int column = 1; column <= Width; ++column) {
                    const Cell& cell = art.at(row, column);
                    testing::VtermCell shown = terminal.cell(row, column);
                    std::string_view glyph = cp437DistinctCharacter(cell.character);
                    bool plain = cell.attribute == PlainAttribute;
                    bool sameColours = plain ? (shown.foreground == -1 || shown.foreground == 7) &&
                                                   (shown.background == -1 || shown.background == 0)
                                             : shown.foreground == terminalColour(foregroundOf(cell.attribute)) &&
                                                   shown.background ==
                                                       terminalColour(backgroundOf(cell.attribute, ice)) &&
                                                   shown.blink == blinks(cell.attribute, ice);
                    wrong += !sameColours || shown.glyph != glyph;
                }
            EXPECT_EQ(wrong, 0) << terminal.text();
        }
    }
}

}  // namespace
}  // namespace pcs
