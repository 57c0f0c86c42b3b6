#include "formats/text_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace pcs {
namespace {

// Row `number` of the art read, as many characters as the art is wide.
std::string row(const TextArtRead& read, int number) {
    std::string characters;
    for (int column = 1; column <= read.art.width; ++column)
        characters += static_cast<char>(read.art.at(number, column).character);
    return characters;
}
std::string padded(std::string text, std::size_t width = 80) {
    text.resize(width, ' ');
    return text;
}

TEST(TextReader, LinesEndAtLfOrCrLfAndTabsStopEveryEightColumns) {
    TextArtRead read = readTextArt("ab\tc\r\n\tx\n1234567\t8\n\t\t\t\t\t\t\t\t\t\n", Strictness::Refuse);
    ASSERT_FALSE(read.error);
    EXPECT_EQ(row(read, 1), padded("ab      c"));
    EXPECT_EQ(row(read, 2), padded("        x"));
    EXPECT_EQ(row(read, 3), padded("1234567 8"));
    EXPECT_EQ(row(read, 4), padded(""));  // tabs past column 80 only add blanks
    EXPECT_EQ(row(read, 5), padded(""));
    EXPECT_TRUE(read.warnings.empty());
}

TEST(TextReader, Utf8GlyphsBecomeTheirBytes) {
    TextArtRead read = readTextArt("\xEF\xBB\xBF╔═╗ ☺ ⌂ é\n", Strictness::Refuse);
    ASSERT_FALSE(read.error);
    EXPECT_EQ(row(read, 1), padded("\xC9\xCD\xBB \x01 \x7F \x82"));  // the byte order mark is skipped
}

TEST(TextReader, Cp437InputStopsAtItsSauceRecordOrEndOfFileByte) {
    std::string sauce = "SAUCE00" + std::string(121, ' ');
    sauce[104] = '\0';  // no comment lines
    TextArtRead read = readTextArt("\xC9\xCD\xBB\r\n\x01\x07\x1A" + sauce, Strictness::Refuse, TextEncoding::Cp437);
    ASSERT_FALSE(read.error);
    EXPECT_EQ(row(read, 1), padded("\xC9\xCD\xBB"));
    EXPECT_EQ(row(read, 2), padded("\x01\x07"));  // bytes 01h and 07h are glyphs here
    EXPECT_EQ(row(read, 3), padded(""));

    TextArtRead withoutRecord = readTextArt(
        "ab\x1A"
        "cd",
        Strictness::Refuse, TextEncoding::Cp437);
    EXPECT_EQ(row(withoutRecord, 1), padded("ab"));
}

TEST(TextReader, Cp437TextWrapsAtColumn80AsViewersShowIt) {
    std::string text = std::string(82, 'a') + "\r\n" + std::string(80, 'b') + "\r\nc";
    TextArtRead read = readTextArt(text, Strictness::Refuse, TextEncoding::Cp437);
    ASSERT_FALSE(read.error) << read.error->message;
    EXPECT_EQ(row(read, 1), std::string(80, 'a'));
    EXPECT_EQ(row(read, 2), padded("aa"));
    EXPECT_EQ(row(read, 3), std::string(80, 'b'));
    EXPECT_EQ(row(read, 4), padded(""));  // a full row and a CR LF: a viewer shows a blank row
    EXPECT_EQ(row(read, 5), padded("c"));
}

TEST(TextReader, BlanksPastTheLastColumnAndBlankLinesPastTheLastRowAreDropped) {
    std::string text = std::string(LargestArtWidth, 'x') + "   \t\n";
    for (int i = 2; i <= LargestArtHeight; ++i) text += "x\n";
    text += "  \n\t\n\n";
    TextArtRead read = readTextArt(text, Strictness::Refuse);
    ASSERT_FALSE(read.error) << read.error->message;
    EXPECT_EQ(read.art.width, LargestArtWidth);
    EXPECT_EQ(read.art.height, LargestArtHeight);
    EXPECT_EQ(row(read, 1), std::string(LargestArtWidth, 'x'));
}

TEST(TextReader, AtAnySizeTheLongestLineSetsTheWidthAndTheLastLineTheHeight) {
    struct Case {
        std::string text;
        int width, height;
    };
    std::string thirty;
    for (int i = 0; i < 30; ++i) thirty += "x\n";
    const Case cases[] = {
        {"ab\n", 80, 24},                              // a screen at least
        {std::string(90, 'x') + "\n", 90, 24},         // the longest line
        {"x" + std::string(200, ' ') + "\n", 80, 24},  // blanks after the last character widen nothing
        {thirty + "\n\n   \n", 80, 30},                // nor do blank lines at the end lengthen it
        {std::string(1000, 'x') + "\n" + thirty, 1000, 31},
    };
    for (const Case& c : cases) {
        TextArtRead read = readTextArt(c.text, Strictness::Refuse);
        ASSERT_FALSE(read.error) << read.error->message;
        EXPECT_EQ(read.art.width, c.width);
        EXPECT_EQ(read.art.height, c.height);
    }
    TextArtRead read = readTextArt("\t\u2588\n", Strictness::Refuse);
    EXPECT_EQ(read.art.at(1, 9), (Cell{0xDB, 0x07}));
}

struct BadInput {
    const char* what;
    std::string bytes;
    TextEncoding encoding;
    int line, column;
    const char* message;   // a part of the error
    std::string lossyRow;  // row `line` (at most the last) with --lossy; unused where lossy refuses too
    int lossyWarnings;
};

std::string lines(int count) {
    std::string text;
    for (int i = 1; i <= count; ++i) text += "line " + std::to_string(i) + "\n";
    return text;
}

TEST(TextReader, BadInputIsRefusedAtItsLineAndColumnOrReplacedWhenLossy) {
    const std::string fullLine(LargestArtWidth, 'x');
    const BadInput cases[] = {
        {"no code page 437 glyph", "ok\nab€d\n", TextEncoding::Utf8, 2, 3, "U+20AC € has no code page 437 glyph",
         padded("ab?d"), 1},
        {"two of them", "日本\n", TextEncoding::Utf8, 1, 1, "U+65E5", padded("??"), 2},
        {"not UTF-8",
         "a\xFF"
         "b\n",
         TextEncoding::Utf8, 1, 2, "byte FFh is not UTF-8", padded("a?b"), 1},
        {"a cut-off sequence", "ab\xE2\x94", TextEncoding::Utf8, 1, 3, "is not UTF-8", padded("ab??"), 2},
        {"a control character",
         "a\x01"
         "b\n",
         TextEncoding::Utf8, 1, 2, "control character U+0001", padded("a?b"), 1},
        {"a lone CR", "ab\rcd\n", TextEncoding::Utf8, 1, 3, "a carriage return that ends no line", padded("ab?cd"), 1},
        {"column 1001", fullLine + "yz\n", TextEncoding::Utf8, 1, 1001, "longer than 1000 columns", fullLine, 1},
        {"a tab then a character past 1000", std::string(995, 'x') + "\tq\n", TextEncoding::Utf8, 1, 1001,
         "longer than 1000 columns", std::string(995, 'x'), 1},
        {"line 10001", lines(10001), TextEncoding::Utf8, 10001, 1, "more than 10000 lines", padded("line 10000"), 1},
        {"line 10001 after blanks", lines(10000) + "   x\nmore\n", TextEncoding::Utf8, 10001, 4,
         "more than 10000 lines", padded("line 10000"), 1},
        {"an escape sequence in ansi", "ok\n\x1B[31mred\n", TextEncoding::Cp437, 2, 1, "escape sequence", "", 0},
        {"an escape in UTF-8", "\x1B[2J", TextEncoding::Utf8, 1, 1, "escape sequence", "", 0},
        {"cp437 wrapped past row 10000", std::string(10000 * 80 + 1, '\xDB'), TextEncoding::Cp437, 1, 800001,
         "more than 10000 lines", std::string(80, '\xDB'), 1},
    };
    for (const BadInput& c : cases) {
        SCOPED_TRACE(c.what);
        TextArtRead strict = readTextArt(c.bytes, Strictness::Refuse, c.encoding);
        ASSERT_TRUE(strict.error);
        EXPECT_EQ(strict.error->line, c.line);
        EXPECT_EQ(strict.error->column, c.column);
        EXPECT_NE(strict.error->message.find(c.message), std::string::npos) << strict.error->message;

        TextArtRead lossy = readTextArt(c.bytes, Strictness::Lossy, c.encoding);
        bool lossyRefuses = std::string(c.message) == "escape sequence";
        EXPECT_EQ(lossy.error.has_value(), lossyRefuses);
        if (lossyRefuses) continue;
        EXPECT_EQ(static_cast<int>(lossy.warnings.size()), c.lossyWarnings);
        EXPECT_EQ(row(lossy, std::min(c.line, LargestArtHeight)), c.lossyRow);
    }
}

}  // namespace
}  // namespace pcs
