// The ANSI reader case by case: bytes in, every cell of the page out (the cells
// not named are blanks in 07h), then strict reading's faults at their places,
// the encodings, and hostile input.
#include <gtest/gtest.h>

#include "formats/ansi_reader.h"
#include "formats/sauce.h"

namespace pcs {
namespace {

struct PlacedCell {
    int row, column;
    std::uint8_t character, attribute;
};

struct PageCase {
    const char* what;
    std::string bytes;
    int height;
    std::vector<PlacedCell> cells;
    int width = 10;
    bool iceColours = false;
    bool skipsSomething = false;  // what strict reading refuses
};

std::string withSauce(const std::string& text, int width, bool iceColours) {
    Sauce sauce{.flags = static_cast<std::uint8_t>(iceColours ? SauceIceColours : 0),
                .tinfo1 = static_cast<std::uint16_t>(width)};
    return text + sauceBlock(sauce, static_cast<std::uint32_t>(text.size()));
}

std::string escape(const std::string& sequence) { return "\x1B[" + sequence; }

// "1;" n times: a sequence of n parameters.
std::string manyParameters(std::size_t count) {
    std::string parameters;
    parameters.reserve(2 * count);
    for (std::size_t i = 0; i < count; ++i) parameters += "1;";
    return parameters;
}

// `text` in 07h from the first column of `row`, then `more`.
std::vector<PlacedCell> rowIn(std::uint8_t attribute, int row, std::string_view text,
                              std::vector<PlacedCell> more = {}) {
    std::vector<PlacedCell> cells;
    for (std::size_t i = 0; i < text.size(); ++i)
        cells.push_back({row, static_cast<int>(i) + 1, static_cast<std::uint8_t>(text[i]), attribute});
    cells.insert(cells.end(), more.begin(), more.end());
    return cells;
}

std::vector<PlacedCell> plainRow(int row, std::string_view text, std::vector<PlacedCell> more = {}) {
    return rowIn(0x07, row, text, std::move(more));
}

const std::vector<PageCase>& pageCases() {
    static const std::vector<PageCase> cases = {
        // Text, line ends, tabs and the wrap.
        {"plain text", "AB", 1, {{1, 1, 'A', 0x07}, {1, 2, 'B', 0x07}}},
        {"LF starts the next row", "A\nB", 2, {{1, 1, 'A', 0x07}, {2, 1, 'B', 0x07}}},
        {"CR LF too", "A\r\nB", 2, {{1, 1, 'A', 0x07}, {2, 1, 'B', 0x07}}},
        {"a lone CR goes back", "AB\rC", 1, {{1, 1, 'C', 0x07}, {1, 2, 'B', 0x07}}},
        {"a tab goes to the next multiple of 8",
         "A\tB\tC",
         2,
         {{1, 1, 'A', 0x07}, {1, 9, 'B', 0x07}, {2, 1, 'C', 0x07}}},
        {"the row wraps after its last column", "ABCDEFGHIJK", 2, plainRow(1, "ABCDEFGHIJ", {{2, 1, 'K', 0x07}})},
        {"a full row and CR LF leave a blank row", "ABCDEFGHIJ\r\nK", 3,
         plainRow(1, "ABCDEFGHIJ", {{3, 1, 'K', 0x07}})},
        {"1Ah ends the art",
         "A\x1A"
         "B",
         1,
         {{1, 1, 'A', 0x07}}},
        {"control bytes and zero show their glyphs",
         std::string("\x07\x08\x00\x7F", 4),
         1,
         {{1, 1, 0x07, 0x07}, {1, 2, 0x08, 0x07}, {1, 3, 0x00, 0x07}, {1, 4, 0x7F, 0x07}}},
        {"nothing at all is one blank row", "", 1, {}},

        // Colours.
        {"30-37 in ANSI's order",
         escape("30mA") + escape("31mB") + escape("32mC") + escape("33mD") + escape("34mE") + escape("35mF") +
             escape("36mG") + escape("37mH"),
         1,
         {{1, 1, 'A', 0x00},
          {1, 2, 'B', 0x04},
          {1, 3, 'C', 0x02},
          {1, 4, 'D', 0x06},
          {1, 5, 'E', 0x01},
          {1, 6, 'F', 0x05},
          {1, 7, 'G', 0x03},
          {1, 8, 'H', 0x07}}},
        {"40-47", escape("41mA") + escape("46mB"), 1, {{1, 1, 'A', 0x47}, {1, 2, 'B', 0x37}}},
        {"0 and an empty SGR reset",
         escape("1;31;44mA") + escape("0mB") + escape("33mC") + escape("mD"),
         1,
         {{1, 1, 'A', 0x1C}, {1, 2, 'B', 0x07}, {1, 3, 'C', 0x06}, {1, 4, 'D', 0x07}}},
        {"bold before or after the colour, and twice",
         escape("1;31mA") + escape("0;31;1mB") + escape("1mC"),
         1,
         {{1, 1, 'A', 0x0C}, {1, 2, 'B', 0x0C}, {1, 3, 'C', 0x0C}}},
        {"22 ends bold, 39 and 49 give the plain colours",
         escape("1;31;44mA") + escape("22mB") + escape("39mC") + escape("49mD"),
         1,
         {{1, 1, 'A', 0x1C}, {1, 2, 'B', 0x14}, {1, 3, 'C', 0x17}, {1, 4, 'D', 0x07}}},
        {"5 blinks without iCE colours, 25 ends it",
         escape("5;44mA") + escape("25mB"),
         1,
         {{1, 1, 'A', 0x97}, {1, 2, 'B', 0x17}}},
        {"5 is the bright background with iCE colours",
         escape("5;44mA") + escape("0;104mB"),
         1,
         {{1, 1, 'A', 0x97}, {1, 2, 'B', 0x97}},
         10,
         true},
        {"100-107 without iCE colours are the dark backgrounds", escape("104mA"), 1, {{1, 1, 'A', 0x17}}},
        {"90-97 are the bright foregrounds",
         escape("94mA") + escape("93mB") + escape("22mC"),
         1,
         {{1, 1, 'A', 0x09}, {1, 2, 'B', 0x0E}, {1, 3, 'C', 0x0E}}},
        {"7 swaps the colours, the bright half with the foreground; 27 swaps back",
         escape("1;31;44m") + escape("7mA") + escape("27mB"),
         1,
         {{1, 1, 'A', 0x49}, {1, 2, 'B', 0x1C}}},
        {"inverse with iCE colours moves the bright background to the foreground",
         escape("5;31;44;7mA"),
         1,
         {{1, 1, 'A', 0x49}},
         10,
         true},
        {"256 colours: the 16 as they are, the cube to the nearest",
         escape("38;5;1mA") + escape("38;5;9mB") + escape("38;5;196mC") + escape("38;5;231mD") + escape("38;5;240mE"),
         1,
         {{1, 1, 'A', 0x04}, {1, 2, 'B', 0x0C}, {1, 3, 'C', 0x04}, {1, 4, 'D', 0x0F}, {1, 5, 'E', 0x08}}},
        {"a 256-colour background: the nearest of 8, of 16 with iCE colours",
         escape("48;5;226mA"),
         1,
         {{1, 1, 'A', 0x67}}},
        {"a 256-colour bright background with iCE colours", escape("48;5;226mA"), 1, {{1, 1, 'A', 0xE7}}, 10, true},
        {"24-bit colours, with ';' and with ':'",
         escape("38;2;0;170;0mA") + escape("38:2::255:255:255mB") + escape("38:2:0:0:170;48;2;170;0;170mC"),
         1,
         {{1, 1, 'A', 0x02}, {1, 2, 'B', 0x0F}, {1, 3, 'C', 0x51}}},
        {"24-bit colours as ESC[1;r;g;bt and ESC[0;r;g;bt",
         escape("1;0;0;170tA") + escape("0;170;85;0tB"),
         1,
         {{1, 1, 'A', 0x01}, {1, 2, 'B', 0x61}}},
        {"a code with no PC form leaves the rest of its sequence",
         escape("4;31mA") + escape("38;5mB"),
         1,
         {{1, 1, 'A', 0x04}, {1, 2, 'B', 0x04}},
         10,
         false,
         true},
        {"a sequence of 100,000 parameters", escape(manyParameters(100000) + "34mA"), 1, {{1, 1, 'A', 0x09}}},

        // The cursor.
        {"CUU, and not above the first row",
         "\nA" + escape("AB") + escape("5AC"),
         2,
         {{2, 1, 'A', 0x07}, {1, 2, 'B', 0x07}, {1, 3, 'C', 0x07}}},
        {"CUD", "A" + escape("2BB"), 3, {{1, 1, 'A', 0x07}, {3, 2, 'B', 0x07}}},
        {"CUF, and to the end of the row at most",
         escape("3CA") + escape("99CB"),
         2,
         {{1, 4, 'A', 0x07}, {2, 1, 'B', 0x07}}},
        {"CUB, and not past the first column",
         "ABC" + escape("2DX") + escape("9DY"),
         1,
         {{1, 1, 'Y', 0x07}, {1, 2, 'X', 0x07}, {1, 3, 'C', 0x07}}},
        {"CUP and HVP, 1-based, 0 and missing parameters as 1",
         escape("3;4HA") + escape(";5HB") + escape("2fC") + escape("0;0HD") + escape("HE"),
         3,
         {{1, 1, 'E', 0x07}, {1, 5, 'B', 0x07}, {2, 1, 'C', 0x07}, {3, 4, 'A', 0x07}}},
        {"CUP past the last column stops at it", escape("1;200HA"), 1, {{1, 10, 'A', 0x07}}},
        {"CNL and CPL go to the first column",
         "AB" + escape("2EC") + escape("FD"),
         3,
         {{1, 1, 'A', 0x07}, {1, 2, 'B', 0x07}, {2, 1, 'D', 0x07}, {3, 1, 'C', 0x07}}},
        {"CHA",
         "ABC" + escape("2GX") + escape("99GY"),
         1,
         {{1, 1, 'A', 0x07}, {1, 2, 'X', 0x07}, {1, 3, 'C', 0x07}, {1, 10, 'Y', 0x07}}},
        {"save and restore",
         "AB" + escape("s") + "\nCD" + escape("uE"),
         2,
         {{1, 1, 'A', 0x07}, {1, 2, 'B', 0x07}, {1, 3, 'E', 0x07}, {2, 1, 'C', 0x07}, {2, 2, 'D', 0x07}}},

        // Erasing.
        {"ED 2 starts the page again", "AB\nCD" + escape("2JE"), 1, {{1, 1, 'E', 0x07}}},
        {"ED 0 erases from the cursor: the rows below end the art",
         "AB\nCD\nEF" + escape("2;2H") + escape("J"),
         2,
         {{1, 1, 'A', 0x07}, {1, 2, 'B', 0x07}, {2, 1, 'C', 0x07}}},
        {"ED 1 erases up to the cursor",
         "AB\nCD\nEF" + escape("2;1H") + escape("1J"),
         3,
         {{2, 2, 'D', 0x07}, {3, 1, 'E', 0x07}, {3, 2, 'F', 0x07}}},
        {"EL 0, 1 and 2",
         "ABCD" + escape("1;3H") + escape("K") + "\nEFGH" + escape("2;2H") + escape("1K") + "\nIJ" + escape("2K"),
         3,
         {{1, 1, 'A', 0x07}, {1, 2, 'B', 0x07}, {2, 3, 'G', 0x07}, {2, 4, 'H', 0x07}}},
        {"EL erases in the pen's colours, as ANSI.SYS does", escape("44mABCDEF") + escape("1;3H") + escape("K"), 1,
         rowIn(0x17, 1, "AB        ")},
        {"EL 1 and 2 in the pen's colours",
         "ABCD" + escape("41m") + escape("1;2H") + escape("1K") + "\nEF" + escape("0;32m") + escape("2K"), 2,
         rowIn(0x47, 1, "  ", rowIn(0x02, 2, "          ", {{1, 3, 'C', 0x07}, {1, 4, 'D', 0x07}}))},
        {"an erase in colour below the art adds its row", escape("44mA\n") + escape("K"), 2,
         rowIn(0x17, 1, "A", rowIn(0x17, 2, "          "))},
        {"an erase in the page's blank leaves the colours written",
         escape("44mAB") + escape("0m") + escape("D") + escape("K"),
         1,
         {{1, 1, 'A', 0x17}}},
        {"ED 0 in the pen's colours", "AB\nCD" + escape("1;2H") + escape("41m") + escape("J"), 1,
         rowIn(0x47, 1, "          ", {{1, 1, 'A', 0x07}})},
        {"ED 1: the cursor row in the pen's colours, the whole rows above plain",
         "AB\nCD" + escape("41m") + escape("2;1H") + escape("1J"),
         2,
         {{2, 1, ' ', 0x47}, {2, 2, 'D', 0x07}}},
        {"ED 2 starts the page again on the pen's blank", "AB" + escape("44m") + escape("2J") + escape("0mE\n\nF"), 3,
         rowIn(0x17, 1, "          ",
               rowIn(0x17, 2, "          ", rowIn(0x17, 3, "          ", {{1, 1, 'E', 0x07}, {3, 1, 'F', 0x07}})))},

        // What viewers skip.
        {"modes, private or not", escape("?7h") + escape("=7l") + escape("4hA"), 1, {{1, 1, 'A', 0x07}}},
        {"an unknown sequence is skipped whole",
         escape("5XA") + escape("1;2 qB"),
         1,
         {{1, 1, 'A', 0x07}, {1, 2, 'B', 0x07}},
         10,
         false,
         true},
        {"an escape without [ is dropped",
         "\x1B"
         "AB",
         1,
         {{1, 1, 'A', 0x07}, {1, 2, 'B', 0x07}},
         10,
         false,
         true},
        {"a sequence broken by a line end: the line end acts", escape("1\nA"), 2, {{2, 1, 'A', 0x07}}, 10, false, true},
        {"a sequence cut off by the end", "A" + escape("1;3"), 1, {{1, 1, 'A', 0x07}}, 10, false, true},
    };
    return cases;
}

Art expectedArt(const PageCase& page) {
    Art art = blankArt(page.width, page.height);
    art.iceColours = page.iceColours;
    for (const PlacedCell& cell : page.cells) art.at(cell.row, cell.column) = {cell.character, cell.attribute};
    return art;
}

std::string rowsOf(const Art& art) {
    std::string text;
    for (int row = 1; row <= art.height; ++row) {
        for (int column = 1; column <= art.width; ++column) {
            const Cell& cell = art.at(row, column);
            char shown = cell.character >= 0x20 && cell.character < 0x7F ? static_cast<char>(cell.character) : '.';
            text += shown;
            if (cell.attribute != 0x07) text += "[" + std::to_string(cell.attribute) + "]";
        }
        text += '\n';
    }
    return text;
}

TEST(AnsiReader, EachSequenceGivesTheCellsAViewerShows) {
    for (const PageCase& page : pageCases()) {
        SCOPED_TRACE(page.what);
        ArtRead read = readAnsi(withSauce(page.bytes, page.width, page.iceColours), {});
        ASSERT_FALSE(read.error) << read.error->message;
        Art expected = expectedArt(page);
        EXPECT_EQ(read.art.width, expected.width);
        EXPECT_EQ(read.art.iceColours, expected.iceColours);
        EXPECT_EQ(rowsOf(read.art), rowsOf(expected));
    }
}

TEST(AnsiReader, ADescriptionIsAsWideAsItsWidestRowSinceThePageLastStarted) {
    std::string text = std::string(60, 'x') + escape("2J") + "ab\r\n" + escape("44m") + "abcd" + escape("2D") + "\r\nz";
    ArtRead read = readAnsi(text, {.narrowToArt = true});
    ASSERT_FALSE(read.error);
    EXPECT_EQ(read.art.width, 4);
    EXPECT_EQ(rowsOf(read.art), "ab  \na[23]b[23]c[23]d[23]\nz[23]   \n");
    EXPECT_EQ(readAnsi(text, {}).art.width, 80);
}

TEST(AnsiReader, WithoutSauceThePageIs80ColumnsAndBlinks) {
    ArtRead read = readAnsi(std::string(80, 'x') + "y" + escape("5mz"), {});
    ASSERT_FALSE(read.error);
    EXPECT_EQ(read.art.width, 80);
    EXPECT_EQ(read.art.height, 2);
    EXPECT_FALSE(read.art.iceColours);
    EXPECT_EQ(read.art.at(2, 1), (Cell{'y', 0x07}));
    EXPECT_EQ(read.art.at(2, 2), (Cell{'z', 0x87}));
}

struct StrictCase {
    const char* what;
    std::string bytes;
    int line, column;
    const char* message;
};

TEST(AnsiReader, StrictReadingRefusesWhatViewersSkipAtItsLineAndColumn) {
    const std::vector<StrictCase> cases = {
        {"an unknown sequence", "ok\r\n  " + escape("5X"), 2, 3,
         "the escape sequence ESC[5X means nothing on a page of art (viewers skip it)"},
        {"a private sequence that is not a mode", escape("?5m"), 1, 1, "ESC[?5m means nothing"},
        {"a long unknown sequence, named shortly", escape(manyParameters(1000) + "X"), 1, 1,
         "ESC[1;1;1;1;1;1;1;1;1;1;1;1;...X means nothing"},
        {"a colour code with no PC form", "A" + escape("4m"), 1, 2, "the colour code 4 has no PC form"},
        {"a 256-colour code without its number", escape("38;5m"), 1, 1, "the colour code 38 has no PC form"},
        {"a cut-off sequence", "AB" + escape("1;3"), 1, 3, "an escape sequence cut off by the end of the art"},
        {"an escape without [",
         "\n\x1B"
         "A",
         2, 1, "an escape that starts no sequence"},
        {"a broken sequence", escape("1\n"), 1, 1, "an escape sequence broken by byte 0Ah"},
        {"a character without a glyph", "\xC3\xA9\n\xE2\x98\x83", 2, 1,
         "U+2603 has no code page 437 glyph (read as ?)"},
        {"a character without a glyph, its column in characters", "\xC3\xA9\xE2\x96\x91\xE2\x98\x83", 1, 3,
         "U+2603 has no code page 437 glyph"},
        {"a character with only a glyph near it", "ab\xE2\x96\x94", 1, 3,
         "U+2594 has no code page 437 glyph (read as \xE2\x96\x80)"},
    };
    for (const StrictCase& fault : cases) {
        SCOPED_TRACE(fault.what);
        ArtRead read = readAnsi(fault.bytes, {.strict = true});
        ASSERT_TRUE(read.error);
        EXPECT_EQ(read.error->line, fault.line);
        EXPECT_EQ(read.error->column, fault.column);
        EXPECT_NE(read.error->message.find(fault.message), std::string::npos) << read.error->message;
        EXPECT_FALSE(readAnsi(fault.bytes, {}).error);  // what a viewer shows
    }
    for (const PageCase& page : pageCases()) {
        SCOPED_TRACE(page.what);
        EXPECT_EQ(readAnsi(page.bytes, {.strict = true}).error.has_value(), page.skipsSomething);
    }
}

TEST(AnsiReader, UTF8ArtIsReadThroughTheCodePage437Glyphs) {
    std::string utf8 = "\xC3\xA9\xE2\x96\x91" + escape("31m") + "\xE2\x98\x83\xE2\x95\x90";  // é░ ☃═
    for (AnsiEncoding encoding : {AnsiEncoding::Detect, AnsiEncoding::Utf8}) {
        ArtRead read = readAnsi(utf8, {.encoding = encoding});
        ASSERT_FALSE(read.error);
        EXPECT_EQ(read.art.at(1, 1), (Cell{0x82, 0x07}));
        EXPECT_EQ(read.art.at(1, 2), (Cell{0xB0, 0x07}));
        EXPECT_EQ(read.art.at(1, 3), (Cell{'?', 0x04}));
        EXPECT_EQ(read.art.at(1, 4), (Cell{0xCD, 0x04}));
        EXPECT_EQ(read.art.at(1, 5), Cell{});
    }
    // A character near a glyph tells UTF-8 art too.
    EXPECT_EQ(readAnsi("\xE2\x96\x94", {}).art.at(1, 1).character, 0xDF);
    ArtRead asBytes = readAnsi(utf8, {.encoding = AnsiEncoding::Cp437});
    EXPECT_EQ(asBytes.art.at(1, 1), (Cell{0xC3, 0x07}));
    EXPECT_EQ(asBytes.art.at(1, 2), (Cell{0xA9, 0x07}));
    // Code page 437 art that is not valid UTF-8, and pure ASCII, are code page 437;
    // so is art valid UTF-8 by chance, whose characters code page 437 has not:
    // █▓ ─┐ (DB B2 C4 BF) is U+06F2 U+013F.
    EXPECT_EQ(readAnsi("\xC9\xCD\xBB", {}).art.at(1, 2), (Cell{0xCD, 0x07}));
    ArtRead byChance = readAnsi("\xDB\xB2 \xC4\xBF", {});
    EXPECT_EQ(byChance.art.at(1, 2), (Cell{0xB2, 0x07}));
    EXPECT_EQ(byChance.art.at(1, 5), (Cell{0xBF, 0x07}));
    ArtRead forced = readAnsi("\xC9\xCD", {.encoding = AnsiEncoding::Utf8});
    EXPECT_EQ(forced.art.at(1, 1), (Cell{'?', 0x07}));
    // With a SAUCE record it is code page 437 art even where the bytes are valid
    // UTF-8: ┬│ (C2 B3) stays two cells, as our own writer wrote them.
    ArtRead marked = readAnsi(withSauce("\xC2\xB3", 80, false), {});
    EXPECT_EQ(marked.art.at(1, 1), (Cell{0xC2, 0x07}));
    EXPECT_EQ(marked.art.at(1, 2), (Cell{0xB3, 0x07}));
}

TEST(AnsiReader, ACharacterWithoutAGlyphIsTheNearestOneAndCountedInOneWarning) {
    // ▔ ▚ ☃ on the second line, then ▗; nothing code page 437 has beyond ASCII.
    std::string utf8 = "ok\n\xE2\x96\x94\xE2\x96\x9A\xE2\x98\x83\xE2\x96\x97";
    ArtRead read = readAnsi(utf8, {});
    ASSERT_FALSE(read.error);
    EXPECT_EQ(rowsOf(read.art).substr(81, 4), "..?.");
    EXPECT_EQ(read.art.at(2, 1).character, 0xDF);  // ▀
    EXPECT_EQ(read.art.at(2, 2).character, 0xB1);  // ▒
    EXPECT_EQ(read.art.at(2, 4).character, 0xDC);  // ▄
    ASSERT_EQ(read.warnings.size(), 1U);
    EXPECT_EQ(read.warnings[0].line, 2);
    EXPECT_EQ(read.warnings[0].column, 1);
    EXPECT_EQ(read.warnings[0].message,
              "4 characters without a code page 437 glyph read as the nearest glyph (3) or ? (1); the first U+2594 as "
              "\xE2\x96\x80");
    EXPECT_TRUE(readAnsi("plain \xDB", {}).warnings.empty());
    ArtRead unknown = readAnsi("a\xE2\x98\x83\xFF", {.encoding = AnsiEncoding::Utf8});
    ASSERT_EQ(unknown.warnings.size(), 1U);
    EXPECT_EQ(unknown.warnings[0].column, 2);
    EXPECT_EQ(unknown.warnings[0].message,
              "2 characters without a code page 437 glyph read as ?; the first U+2603 as ?");
}

TEST(AnsiReader, LossyReadingCutsTheRowsPastTheLargestArtWithOneWarning) {
    for (AnsiLayout layout : {AnsiLayout::Viewer, AnsiLayout::Terminal}) {
        SCOPED_TRACE(layout == AnsiLayout::Viewer ? "viewer" : "terminal");
        std::string tall;
        for (int row = 1; row <= 10002; ++row) tall += "row\r\n";
        tall += escape("1;1H") + "top";
        ArtRead read = readAnsi(tall, {.layout = layout, .rowsPastLargest = Strictness::Lossy});
        ASSERT_FALSE(read.error) << read.error->message;
        EXPECT_EQ(read.art.height, 10000);
        EXPECT_EQ(read.art.at(1, 1).character, 't');  // read on past the cut
        ASSERT_EQ(read.warnings.size(), 1U);
        EXPECT_EQ(read.warnings[0].line, 10001);
        EXPECT_EQ(read.warnings[0].message, "more than 10000 rows: the rows past 10000 cut");
        EXPECT_TRUE(readAnsi(tall, {.layout = layout}).error);
    }
}

TEST(AnsiReader, HostileSizesAreRefusedAndEndlessMovesAndErasesStayOnThePage) {
    ArtRead wide = readAnsi(withSauce("A", 65535, false), {});
    ASSERT_TRUE(wide.error);
    EXPECT_EQ(wide.error->message, "SAUCE says 65535 columns: at most 1000");

    ArtRead lowest = readAnsi(escape("10000;1HA"), {});
    ASSERT_FALSE(lowest.error);
    EXPECT_EQ(lowest.art.height, 10000);
    for (const std::string& beyond :
         {escape("10001;1HA"), std::string(10000, '\n') + "A", escape("99999B") + escape("99999B") + "A"}) {
        ArtRead read = readAnsi(beyond, {});
        ASSERT_TRUE(read.error);
        EXPECT_NE(read.error->message.find("more than 10000 rows"), std::string::npos);
    }
    // Cursor moves without end, and erases over a tall page (bench/ansi_reader_bench.cpp times them).
    std::string moves;
    for (int i = 0; i < 100000; ++i) moves += escape("99999B") + escape("99999A") + escape("99999C");
    EXPECT_EQ(readAnsi(moves, {}).art.height, 1);
    std::string erases = escape("9999;1H") + "AB";
    for (int i = 0; i < 100000; ++i) erases += escape("1J") + "x" + escape("D");
    ArtRead erased = readAnsi(erases, {});
    ASSERT_FALSE(erased.error);
    EXPECT_EQ(erased.art.height, 9999);
    EXPECT_EQ(erased.art.at(9999, 3), (Cell{'x', 0x07}));
    EXPECT_EQ(erased.art.at(9999, 1), Cell{});
    EXPECT_EQ(erased.art.at(9999, 2), Cell{});
}

// UTF-8 ANSI as a terminal lays it out: the size comes from the rows.
struct TerminalCase {
    const char* what;
    std::string bytes;
    int width, height;
    std::string rows;  // rowsOf the art
};

TEST(AnsiReader, InTheTerminalLayoutTheRowsGiveTheSize) {
    const std::vector<TerminalCase> cases = {
        {"the widest row gives the width, every line end a row", "ab\r\nabcd\r\n\r\n", 4, 3, "ab  \nabcd\n    \n"},
        {"the last row without a line end", "ab\r\ncd", 2, 2, "ab\ncd\n"},
        {"nothing written: the default width", "", 80, 1, std::string(80, ' ') + "\n"},
        {"only line ends", "\r\n\r\n", 80, 2, std::string(80, ' ') + "\n" + std::string(80, ' ') + "\n"},
        {"a byte order mark is no character",
         "\xEF\xBB\xBF\xE2\x96\x91"
         "b\r\n",
         2, 1, ".b\n"},
        {"blanks in a colour are cells of the row", "a\x1B[0;37;41m  \x1B[0m\r\n", 3, 1, "a [71] [71]\n"},
        {"the page starts again after a clear", "abcdef\r\n\x1B[2Jab\r\n", 2, 1, "ab\n"},
    };
    for (const TerminalCase& page : cases) {
        SCOPED_TRACE(page.what);
        ArtRead read = readAnsi(page.bytes, {.encoding = AnsiEncoding::Utf8, .layout = AnsiLayout::Terminal});
        ASSERT_FALSE(read.error) << read.error->message;
        EXPECT_EQ(read.art.width, page.width);
        EXPECT_EQ(read.art.height, page.height);
        EXPECT_EQ(rowsOf(read.art), page.rows);
    }
    const AnsiReadOptions terminal{.encoding = AnsiEncoding::Utf8, .layout = AnsiLayout::Terminal};
    // A row of the widest art, then its reset and CR LF: one row, not a blank one after it.
    ArtRead full = readAnsi("\x1B[0;31;40m" + std::string(1000, 'x') + "\x1B[0m\r\ny\r\n", terminal);
    ASSERT_FALSE(full.error);
    EXPECT_EQ(full.art.width, 1000);
    EXPECT_EQ(full.art.height, 2);
    EXPECT_EQ(full.art.at(1, 1000), (Cell{'x', 0x04}));
    EXPECT_EQ(full.art.at(2, 1), (Cell{'y', 0x07}));
    // A viewer wraps at the last column already: the same bytes give a blank row.
    EXPECT_EQ(readAnsi(withSauce(std::string(10, 'x') + "\r\ny", 10, false), {}).art.height, 3);
    // A longer row wraps when the character that does not fit comes.
    ArtRead longer = readAnsi(std::string(1001, 'x') + "\r\n", terminal);
    ASSERT_FALSE(longer.error);
    EXPECT_EQ(longer.art.width, 1000);
    EXPECT_EQ(longer.art.height, 2);
    EXPECT_EQ(longer.art.at(2, 1), (Cell{'x', 0x07}));
    // A SAUCE width is the width; a record without the 1Ah before it is text.
    ArtRead sized = readAnsi(withSauce("ab\r\n", 10, true), terminal);
    EXPECT_EQ(sized.art.width, 10);
    EXPECT_TRUE(sized.art.iceColours);
    std::string unmarked = withSauce("ab\r\n", 10, true);
    unmarked.erase(unmarked.find('\x1A'), 1);
    ArtRead text = readAnsi(unmarked, terminal);
    EXPECT_FALSE(text.art.sauce);
    EXPECT_EQ(text.art.at(2, 1), (Cell{'S', 0x07}));
    EXPECT_TRUE(readAnsi(unmarked, {}).art.sauce) << "a viewer takes it";
}

TEST(AnsiReader, InTheTerminalLayoutBit7IsABrightBackgroundWhereTheArtSetsOne) {
    const AnsiReadOptions terminal{.encoding = AnsiEncoding::Utf8, .layout = AnsiLayout::Terminal};
    ArtRead bright = readAnsi("\x1B[0;37;104mA\x1B[0;37;44;5mB\x1B[0m\r\n", terminal);
    EXPECT_TRUE(bright.art.iceColours);
    EXPECT_EQ(bright.art.at(1, 1), (Cell{'A', 0x97}));
    EXPECT_EQ(bright.art.at(1, 2), (Cell{'B', 0x97}));  // blink among bright backgrounds is one
    ArtRead blinking = readAnsi("\x1B[0;37;44;5mB\x1B[0m\r\n", terminal);
    EXPECT_FALSE(blinking.art.iceColours);
    EXPECT_EQ(blinking.art.at(1, 1), (Cell{'B', 0x97}));
}

TEST(AnsiReader, AUtf8GlyphOfAControlByteIsThatGlyph) {
    // ◙ ♪ ○ ← [ 3 1 m → ⌂, and FFh's no-break space and 0's punctuation space.
    std::string glyphs =
        "\xE2\x97\x99\xE2\x99\xAA\xE2\x97\x8B\xE2\x86\x90[31m\xE2\x86\x92\xE2\x8C\x82\xC2\xA0\xE2\x80\x88";
    const std::vector<std::uint8_t> bytes = {0x0A, 0x0D, 0x09, 0x1B, '[', '3', '1', 'm', 0x1A, 0x7F, 0xFF, 0x00};
    for (AnsiLayout layout : {AnsiLayout::Viewer, AnsiLayout::Terminal}) {
        ArtRead read = readAnsi(glyphs, {.strict = true, .layout = layout});
        ASSERT_FALSE(read.error) << read.error->message;
        EXPECT_EQ(read.art.height, 1);
        for (std::size_t i = 0; i < bytes.size(); ++i)
            EXPECT_EQ(read.art.at(1, static_cast<int>(i) + 1), (Cell{bytes[i], 0x07})) << i;
    }
}

TEST(AnsiReader, InTheTerminalLayoutHostileInputStaysOnTheLargestPage) {
    const AnsiReadOptions terminal{.encoding = AnsiEncoding::Utf8, .layout = AnsiLayout::Terminal};
    ArtRead tallest = readAnsi(std::string(10000, '\n'), terminal);
    ASSERT_FALSE(tallest.error);
    EXPECT_EQ(tallest.art.height, 10000);
    EXPECT_EQ(tallest.art.width, 80);
    for (const std::string& beyond : {std::string(10001, '\n'), escape("10000;1H") + "\nA", escape("99999B") + "\n"}) {
        ArtRead read = readAnsi(beyond, terminal);
        ASSERT_TRUE(read.error);
        EXPECT_NE(read.error->message.find("more than 10000 rows"), std::string::npos);
    }
    std::string moves;
    for (int i = 0; i < 100000; ++i) moves += escape("99999C") + escape("99999B") + escape("99999A") + "\r";
    ArtRead moved = readAnsi(moves, terminal);
    ASSERT_FALSE(moved.error);
    EXPECT_EQ(moved.art.height, 1);
    EXPECT_EQ(moved.art.width, 80);
    // Cut-off and broken UTF-8 is '?', and the reading ends.
    ArtRead cut = readAnsi("a\xE2\x96", terminal);
    ASSERT_FALSE(cut.error);
    EXPECT_EQ(rowsOf(cut.art), "a?\n");
}

}  // namespace
}  // namespace pcs
