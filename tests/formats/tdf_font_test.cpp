// TheDraw fonts read from files made here, lettered by the format's rules,
// and damaged files refused with a message that names them.
#include <gtest/gtest.h>

#include "formats/letter_font.h"
#include "formats/letter_font_builders.h"
#include "formats/lettering.h"

namespace pcs {
namespace {

using testing::rowsOf;
using testing::tdfFile;
using testing::tdfGlyph;
using Rows = std::vector<std::string>;

LetterFont fontOf(const testing::TdfFontSpec& spec, int index = 0, std::vector<testing::TdfFontSpec> before = {}) {
    before.push_back(spec);
    FontLoad loaded = readFont(tdfFile(before), "test.tdf", index);
    EXPECT_TRUE(loaded.font) << loaded.error;
    return loaded.font.value_or(LetterFont{});
}

TEST(TdfFont, BlockGlyphsTakeTheCurrentColourAndLeaveWhatIsPastTheirLines) {
    LetterFont font = fontOf(
        {.type = 1,
         .spacing = 1,
         .glyphs = {{'A', tdfGlyph(3, 2, {"\xDC\xDB\xDC", "\xDB"})}, {'B', tdfGlyph(2, 2, {"\xFF\xDB", "\xDB\xDB"})}}});
    EXPECT_EQ(font.kind, FontKind::Block);
    EXPECT_EQ(font.name, "TEST");
    LetteredLine line = letterLine(font, "AB", {.attribute = 0x1E});
    // A's second line is one cell: the rest of its box is transparent; the
    // hard blank FFh is drawn, as a blank; the spacing byte puts one column between.
    EXPECT_EQ(rowsOf(line), (Rows{"▄█▄. █", "█...██"}));
    for (std::size_t index = 0; index < line.cells.size(); ++index)
        if (line.drawn[index]) {
            EXPECT_EQ(line.cells[index].attribute, 0x1E);
        }
    EXPECT_EQ(line.missing, 0);
}

TEST(TdfFont, ColourGlyphsKeepTheirAttributesAndDescenderLinesHangBelow) {
    // '&' ends a descender line and takes no attribute byte, even in a colour font.
    LetterFont font = fontOf(
        {.type = 2,
         .glyphs = {{'g', tdfGlyph(2, 1, {std::string("\xDB\x4E\xDB\x1F", 4), std::string("\xDF\x02&", 3)})}}});
    EXPECT_EQ(font.height, 1);  // the body; the descender is drawn below it
    LetteredLine line = letterLine(font, "g", {.attribute = 0x07});
    EXPECT_EQ(rowsOf(line), (Rows{"██", "▀."}));
    EXPECT_EQ(line.cells[0].attribute, 0x4E);
    EXPECT_EQ(line.cells[1].attribute, 0x1F);
    EXPECT_EQ(line.cells[2].attribute, 0x02);
}

TEST(TdfFont, OutlineCodesAreDrawnInTheChosenStyle) {
    LetterFont font = fontOf(
        {.type = 0,
         .glyphs = {{'O', tdfGlyph(4, 3, {"EAAF", "COOD", "KBBL"})}, {'L', tdfGlyph(3, 2, {"@@C", "@xN"})}}});
    struct Case {
        int style;
        Rows rows;
    };
    for (const Case& c : {Case{0, {"┌──┐..│", "│  │.x├", "└──┘..."}}, Case{15, {"╔══╗..║", "║  ║.x╠", "╚══╝..."}},
                          Case{9, {"╒══╗..│", "│  ║.x╟", "└──╜..."}}}) {
        SCOPED_TRACE(c.style);
        EXPECT_EQ(rowsOf(letterLine(font, "OL", {.outlineStyle = c.style})), c.rows);
    }
}

TEST(TdfFont, ASpaceIsTheGapOfTheFontsIAndALowerCaseLetterFallsBackToItsCapital) {
    LetterFont font = fontOf({.glyphs = {{'A', tdfGlyph(2, 1, {"AA"})}, {'i', tdfGlyph(3, 1, {"iii"})}}});
    struct Case {
        const char* text;
        int gap;
        std::string row;
        int missing;
    };
    for (const Case& c : {Case{"A A", 0, "AA...AA", 0}, Case{"A A", 1, "AA.AA", 0}, Case{"aia", 0, "AAiiiAA", 0},
                          Case{"AzA", 0, "AAAA", 1}, Case{"A\x01", 0, "AA", 1}}) {
        SCOPED_TRACE(c.text);
        LetteredLine line = letterLine(font, c.text, {.spaceGap = c.gap});
        EXPECT_EQ(rowsOf(line), Rows{c.row});
        EXPECT_EQ(line.missing, c.missing);
    }
}

TEST(TdfFont, EachFontOfAFileIsReadAndSharedGlyphRecordsServeEveryCharacter) {
    testing::TdfFontSpec first{.name = "ONE", .type = 1, .glyphs = {{'A', tdfGlyph(1, 1, {"1"})}}};
    // Two characters at one record, as TheDraw's own editor stores a copy.
    testing::TdfFontSpec second{.name = "TWO", .type = 2, .glyphs = {{'A', tdfGlyph(1, 1, {"2\x07"})}}};
    first.extraData = std::string(1, '\0');  // the in-block end byte of a font that is not the last
    std::string file = tdfFile({first, second});
    std::size_t secondOffsets = 20 + 213 + first.glyphs[0].second.size() + 1 + 25;
    file[secondOffsets + std::size_t{'B' - '!'} * 2] = 0;
    file[secondOffsets + std::size_t{'B' - '!'} * 2 + 1] = 0;
    for (int index : {0, 1}) {
        FontLoad loaded = readFont(file, "two.tdf", index);
        ASSERT_TRUE(loaded.font) << loaded.error;
        EXPECT_EQ(loaded.font->name, index == 0 ? "ONE" : "TWO");
        EXPECT_EQ(loaded.font->index, index);
    }
    LetterFont two = *readFont(file, "two.tdf", 1).font;
    EXPECT_EQ(rowsOf(letterLine(two, "AB", {})), Rows{"22"});
    EXPECT_EQ(readFont(file, "two.tdf", 2).error, "two.tdf: holds 2 fonts, not a font 3");
}

TEST(TdfFont, DamagedFilesAreRefusedWithAMessageThatNamesThem) {
    std::string good = tdfFile({{.glyphs = {{'A', tdfGlyph(2, 1, {"AA"})}}}});
    std::size_t offsetOfA = 20 + 25 + ('A' - '!') * 2;
    std::size_t blockSize = 20 + 23;
    auto changed = [&](std::size_t at, const std::string& bytes) {
        std::string file = good;
        file.replace(at, bytes.size(), bytes);
        return file;
    };
    struct Case {
        const char* what;
        std::string bytes;
        std::string message;
    };
    const Case cases[] = {
        {"a glyph past the end", changed(offsetOfA, std::string("\x40\x00", 2)),
         "bad.tdf: font 1: the glyph of 'A' is at 64, past the font's 5 bytes"},
        {"a width of 0", changed(good.size() - 5, std::string("\x00", 1)),
         "bad.tdf: font 1: the glyph of 'A' has a width of 0 (1 to 30 are drawn)"},
        {"a width of 255", changed(good.size() - 5, "\xFF"),
         "bad.tdf: font 1: the glyph of 'A' has a width of 255 (1 to 30 are drawn)"},
        {"a height of 0", changed(good.size() - 4, std::string("\x00", 1)),
         "bad.tdf: font 1: the glyph of 'A' has a height of 0 (1 to 12 are drawn)"},
        {"a height of 255", changed(good.size() - 4, "\xFF"),
         "bad.tdf: font 1: the glyph of 'A' has a height of 255 (1 to 12 are drawn)"},
        {"a block past the file", changed(blockSize, "\xFF\xFF"),
         "bad.tdf: font 1: its data is 65535 bytes, the file holds 5"},
        {"an unknown type", changed(20 + 21, "\x07"),
         "bad.tdf: font 1: a font type of 7 (0 outline, 1 block, 2 colour)"},
        {"a second font that is not there", good + "\x55\xAA", "bad.tdf: font 2 does not begin with a font header"},
        {"a line wider than TheDraw draws", tdfFile({{.glyphs = {{'A', tdfGlyph(2, 1, {std::string(31, 'x')})}}}}),
         "bad.tdf: font 1: the glyph of 'A' has a line wider than 30 cells"},
        {"a colour cell cut short", tdfFile({{.type = 2, .glyphs = {{'A', std::string("\x01\x01x", 3)}}}}),
         "bad.tdf: font 1: the glyph of 'A' has its last cell has no colour"},
        {"no font", good.substr(0, 20), "bad.tdf: holds no font"},
        {"a cut header", good.substr(0, 100), "bad.tdf: font 1: its header is cut short"},
        {"not a font", "hello", "bad.tdf: not a TheDraw, FIGlet or TOIlet font"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FontLoad loaded = readFont(c.bytes, "bad.tdf");
        EXPECT_FALSE(loaded.font);
        EXPECT_EQ(loaded.error, c.message);
    }
}

}  // namespace
}  // namespace pcs
