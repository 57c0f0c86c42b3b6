// The UTF-8 ANSI output in a UTF-8 terminal (libvterm): every cell's glyph and
// colours as the art has them, in a terminal as wide as the art and in a wider
// one; and read back, the same cells at the same size.
#include <gtest/gtest.h>

#include "convert/convert_support.h"
#include "formats/ansi_utf8_writer.h"
#include "formats/art_files.h"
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

// Each case: art, and what it tries at the edges of the rows.
struct RoundTrip {
    std::string what;
    Art art;
};

Art withCells(Art art, const std::vector<std::pair<int, Cell>>& cells) {
    for (const auto& [index, cell] : cells) art.cells[static_cast<std::size_t>(index)] = cell;
    return art;
}

// Every character in every attribute: a row a character, a column an attribute.
Art everyCellKind(bool iceColours) {
    Art art = blankArt(256, 256);
    art.iceColours = iceColours;
    for (int row = 1; row <= 256; ++row)
        for (int column = 1; column <= 256; ++column)
            art.at(row, column) = {static_cast<std::uint8_t>(row - 1), static_cast<std::uint8_t>(column - 1)};
    return art;
}

std::vector<RoundTrip> roundTrips() {
    constexpr Cell Blank{};
    std::vector<RoundTrip> cases = {
        {"every character in every attribute", everyCellKind(false)},
        {"every character in every attribute, iCE", everyCellKind(true)},
        {"one blank cell", blankArt(1, 1)},
        {"an 80x24 design of blanks", blankArt(80, 24)},
        {"the widest art, blank", blankArt(1000, 1)},
        {"the widest art, every row full", testing::colourArt(1000, 3, true)},
        {"the tallest art, blank", blankArt(1000, 10000)},
        {"the tallest art, narrow", testing::colourArt(3, 10000, false)},
        {"a zero byte and FFh ending rows, blanks in a colour",
         withCells(blankArt(6, 4), {{5, Cell{0, 0x07}}, {11, Cell{0xFF, 0x07}}, {16, Cell{' ', 0x1F}},
                                    {17, Cell{' ', 0xC0}}, {18, Cell{'a', 0x07}}})},
        {"the widest row in the middle, blank rows at the bottom",
         withCells(blankArt(40, 10), {{0, Cell{'a', 0x07}}, {4 * 40 + 39, Cell{'z', 0x4E}}})},
        {"rows kept while a wider one comes later",
         withCells(blankArt(300, 4), {{0, Cell{'a', 0x07}}, {300 + 99, Cell{'m', 0x1E}}, {600 + 299, Cell{'z', 0x4F}},
                                      {900 + 150, Cell{' ', 0x30}}})},
        {"no row as wide as the art", withCells(blankArt(50, 3), {{0, Cell{'x', 0x07}}, {60, Cell{'y', 0x21}}})},
        {"glyphs of control bytes where a row ends",
         withCells(blankArt(4, 3), {{3, Cell{0x0D, 0x07}}, {7, Cell{0x0A, 0x07}}, {8, Cell{0x1B, 0x07}},
                                    {9, Cell{'[', 0x07}}, {10, Cell{'m', 0x07}}, {11, Cell{0x1A, 0x07}}})},
        {"text that looks like a SAUCE record where one would be", [] {
             Art art = blankArt(126, 1);  // 126 bytes and CR LF: the last 128 of the file
             std::string text = "SAUCE00" + std::string(119, 'x');
             for (int column = 1; column <= 126; ++column)
                 art.at(1, column).character = static_cast<std::uint8_t>(text[static_cast<std::size_t>(column - 1)]);
             return art;
         }()},
        {"a blank row between full ones", withCells(testing::colourArt(5, 3, false), {{5, Blank}, {6, Blank},
                                                                                      {7, Blank}, {8, Blank},
                                                                                      {9, Blank}})},
    };
    return cases;
}

TEST(AnsiUtf8Writer, ReadsBackAsTheSameCellsAtTheSameSize) {
    for (const RoundTrip& trip : roundTrips()) {
        SCOPED_TRACE(trip.what);
        const Art& art = trip.art;
        ArtWrite written = writeAnsiUtf8(art);
        ASSERT_FALSE(written.error);
        ArtRead read = readArtBytes(FileFormat::AnsiUtf8, written.bytes, {.strict = true});
        ASSERT_FALSE(read.error) << read.error->message;
        EXPECT_EQ(read.art.width, art.width);
        EXPECT_EQ(read.art.height, art.height);
        EXPECT_TRUE(read.art.cells == art.cells) << "the cells differ";
        // No SAUCE holds the iCE flag: the bright backgrounds written say it.
        bool bit7 = std::any_of(art.cells.begin(), art.cells.end(), [](Cell cell) { return cell.attribute & 0x80; });
        EXPECT_EQ(read.art.iceColours, art.iceColours && bit7);
        EXPECT_FALSE(read.art.sauce);
    }
}

// On a terminal whose own background is not black, art with blank rows and
// row ends is whole only when every cell of the width is painted.
TEST(AnsiUtf8Writer, EveryCellOfTheWidthIsPaintedLightGreyOnBlackToo) {
    Art art = withCells(blankArt(4, 3), {{0, Cell{'a', 0x07}}, {5, Cell{'b', 0x07}}, {6, Cell{' ', 0x70}}});
    EXPECT_EQ(writeAnsiUtf8(art).bytes,
              "\x1B[0;37;40ma   \x1B[0m\r\n"
              "\x1B[0;37;40m b\x1B[0;30;47m \x1B[0;37;40m \x1B[0m\r\n"
              "\x1B[0;37;40m    \x1B[0m\r\n");
}

}  // namespace
}  // namespace pcs
