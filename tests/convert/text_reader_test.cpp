#include "convert/text_reader.h"

#include <gtest/gtest.h>

#include <string>

namespace pcs {
namespace {

std::string row(const DesignRead& read, int number) { return read.rows[number - 1]; }
std::string padded(std::string text) {
    text.resize(80, ' ');
    return text;
}

TEST(TextReader, LinesEndAtLfOrCrLfAndTabsStopEveryEightColumns) {
    DesignRead read = readDesignText("ab\tc\r\n\tx\n1234567\t8\n\t\t\t\t\t\t\t\t\t\n", TextEncoding::Utf8,
                                     Strictness::Refuse);
    ASSERT_FALSE(read.error);
    EXPECT_EQ(row(read, 1), padded("ab      c"));
    EXPECT_EQ(row(read, 2), padded("        x"));
    EXPECT_EQ(row(read, 3), padded("1234567 8"));
    EXPECT_EQ(row(read, 4), padded(""));  // tabs past column 80 only add blanks
    EXPECT_EQ(row(read, 5), padded(""));
    EXPECT_TRUE(read.warnings.empty());
}

TEST(TextReader, Utf8GlyphsBecomeTheirBytes) {
    DesignRead read = readDesignText("\xEF\xBB\xBF╔═╗ ☺ ⌂ é\n", TextEncoding::Utf8, Strictness::Refuse);
    ASSERT_FALSE(read.error);
    EXPECT_EQ(row(read, 1), padded("\xC9\xCD\xBB \x01 \x7F \x82"));  // the byte order mark is skipped
}

TEST(TextReader, Cp437InputStopsAtItsSauceRecordOrEndOfFileByte) {
    std::string sauce = "SAUCE00" + std::string(121, ' ');
    sauce[104] = '\0';  // no comment lines
    DesignRead read = readDesignText("\xC9\xCD\xBB\r\n\x01\x07\x1A" + sauce, TextEncoding::Cp437, Strictness::Refuse);
    ASSERT_FALSE(read.error);
    EXPECT_EQ(row(read, 1), padded("\xC9\xCD\xBB"));
    EXPECT_EQ(row(read, 2), padded("\x01\x07"));  // bytes 01h and 07h are glyphs here
    EXPECT_EQ(row(read, 3), padded(""));

    DesignRead withoutRecord = readDesignText(
        "ab\x1A"
        "cd",
        TextEncoding::Cp437, Strictness::Refuse);
    EXPECT_EQ(row(withoutRecord, 1), padded("ab"));
}

TEST(TextReader, Cp437TextWrapsAtColumn80AsViewersShowIt) {
    std::string text = std::string(82, 'a') + "\r\n" + std::string(80, 'b') + "\r\nc";
    DesignRead read = readDesignText(text, TextEncoding::Cp437, Strictness::Refuse);
    ASSERT_FALSE(read.error) << read.error->message;
    EXPECT_EQ(row(read, 1), std::string(80, 'a'));
    EXPECT_EQ(row(read, 2), padded("aa"));
    EXPECT_EQ(row(read, 3), std::string(80, 'b'));
    EXPECT_EQ(row(read, 4), padded(""));  // a full row and a CR LF: a viewer shows a blank row
    EXPECT_EQ(row(read, 5), padded("c"));
}

TEST(TextReader, BlanksPastColumn80AndBlankLinesPastLine24AreDropped) {
    std::string text;
    for (int i = 0; i < 24; ++i) text += std::string(80, 'x') + "   \n";
    text += "  \n\t\n\n";
    DesignRead read = readDesignText(text, TextEncoding::Utf8, Strictness::Refuse);
    ASSERT_FALSE(read.error) << read.error->message;
    EXPECT_EQ(row(read, 24), std::string(80, 'x'));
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
    const char* lossyRow;  // row `line` with --lossy, or nullptr where lossy refuses too
    int lossyWarnings;
};

std::string lines(int count) {
    std::string text;
    for (int i = 1; i <= count; ++i) text += "line " + std::to_string(i) + "\n";
    return text;
}

TEST(TextReader, BadInputIsRefusedAtItsLineAndColumnOrReplacedWhenLossy) {
    const BadInput cases[] = {
        {"no code page 437 glyph", "ok\nab€d\n", TextEncoding::Utf8, 2, 3, "U+20AC € has no code page 437 glyph",
         "ab?d", 1},
        {"two of them", "日本\n", TextEncoding::Utf8, 1, 1, "U+65E5", "??", 2},
        {"not UTF-8",
         "a\xFF"
         "b\n",
         TextEncoding::Utf8, 1, 2, "byte FFh is not UTF-8", "a?b", 1},
        {"a cut-off sequence", "ab\xE2\x94", TextEncoding::Utf8, 1, 3, "is not UTF-8", "ab??", 2},
        {"a control character",
         "a\x01"
         "b\n",
         TextEncoding::Utf8, 1, 2, "control character U+0001", "a?b", 1},
        {"a lone CR", "ab\rcd\n", TextEncoding::Utf8, 1, 3, "a carriage return that ends no line", "ab?cd", 1},
        {"column 81", std::string(80, 'x') + "yz\n", TextEncoding::Utf8, 1, 81, "longer than 80 columns", nullptr, 1},
        {"a tab then a character past 80", std::string(75, 'x') + "\tq\n", TextEncoding::Utf8, 1, 81,
         "longer than 80 columns", nullptr, 1},
        {"line 25", lines(25), TextEncoding::Utf8, 25, 1, "more than 24 lines", "line 24", 1},
        {"line 25 after blanks", lines(24) + "   x\nmore\n", TextEncoding::Utf8, 25, 4, "more than 24 lines", "line 24",
         1},
        {"an escape sequence in ansi", "ok\n\x1B[31mred\n", TextEncoding::Cp437, 2, 1, "escape sequence", nullptr, 0},
        {"an escape in UTF-8", "\x1B[2J", TextEncoding::Utf8, 1, 1, "escape sequence", nullptr, 0},
        {"cp437 wrapped past row 24", std::string(24 * 80 + 1, '\xDB'), TextEncoding::Cp437, 1, 1921,
         "more than 24 lines", nullptr, 1},
    };
    for (const BadInput& c : cases) {
        SCOPED_TRACE(c.what);
        DesignRead strict = readDesignText(c.bytes, c.encoding, Strictness::Refuse);
        ASSERT_TRUE(strict.error);
        EXPECT_EQ(strict.error->line, c.line);
        EXPECT_EQ(strict.error->column, c.column);
        EXPECT_NE(strict.error->message.find(c.message), std::string::npos) << strict.error->message;

        DesignRead lossy = readDesignText(c.bytes, c.encoding, Strictness::Lossy);
        bool lossyRefuses = std::string(c.message) == "escape sequence";
        EXPECT_EQ(lossy.error.has_value(), lossyRefuses);
        if (lossyRefuses) continue;
        EXPECT_EQ(static_cast<int>(lossy.warnings.size()), c.lossyWarnings);
        int shownRow = std::min(c.line, 24);
        std::string expected = c.lossyRow ? padded(c.lossyRow) : c.bytes.substr(0, 80);
        if (!c.lossyRow && c.encoding == TextEncoding::Utf8 && c.bytes.find('\t') != std::string::npos)
            expected = padded(std::string(75, 'x'));
        EXPECT_EQ(row(lossy, shownRow), expected);
    }
}

}  // namespace
}  // namespace pcs
