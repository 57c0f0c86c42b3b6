// Bytes that are no art, or art that lies about its size: each reader refuses
// them with a clear message and never sets aside more cells than the bytes can
// hold; a SAUCE record that lies is read safely.
#include <gtest/gtest.h>

#include "formats/ansi_reader.h"
#include "formats/bin.h"
#include "formats/sauce.h"
#include "formats/xbin.h"

namespace pcs {
namespace {

std::string word(int value) { return {static_cast<char>(value & 0xFF), static_cast<char>(value >> 8 & 0xFF)}; }

std::string xbinHeader(int width, int height, int fontHeight, int flags) {
    return std::string("XBIN\x1A", 5) + word(width) + word(height) + static_cast<char>(fontHeight) +
           static_cast<char>(flags);
}

std::string withSauce(const std::string& content, const Sauce& sauce) {
    return content + sauceBlock(sauce, static_cast<std::uint32_t>(content.size()));
}

ArtRead readAnsiPlainly(std::string_view bytes) { return readAnsi(bytes, {}); }
ArtRead readAnsiStrictly(std::string_view bytes) { return readAnsi(bytes, {.strict = true}); }

struct BadInput {
    const char* what;
    ArtRead (*read)(std::string_view);
    std::string bytes;
    const char* message;  // a part of it
};

TEST(BadInput, EachReaderRefusesWithAClearMessage) {
    const BadInput cases[] = {
        {"an empty bin", readBin, "", "no cells"},
        {"a bin of half a row", readBin, std::string(81, 'x'), "81 bytes are not a whole number of rows of 160 bytes"},
        {"a bin of a row and two end-of-file bytes", readBin, std::string(160, 'x') + "\x1A\x1A",
         "162 bytes are not a whole number of rows"},
        {"a bin of a row and a byte that is not one", readBin, std::string(160, 'x') + "y",
         "161 bytes are not a whole number of rows"},
        {"a bin that is not rows of its SAUCE width", readBin,
         withSauce(std::string(100, 'x'), Sauce{.dataType = SauceBinaryTextData, .fileType = 20}),
         "100 bytes are not a whole number of rows of 80 bytes (40 columns, as SAUCE says)"},
        {"a bin whose SAUCE claims 65535 columns", readBin,
         withSauce(std::string(160, 'x'), Sauce{.dataType = SauceBinaryTextData, .fileType = 0, .tinfo1 = 65535}),
         "SAUCE says 65535 columns: at most 1000"},
        {"a bin of more than 10000 rows", readBin, std::string(std::size_t{160} * 10001, 'x'),
         "10001 rows: more than 10000"},
        {"no XBin magic", readXBin, "XBIX" + std::string(20, '\0'), "not an XBin file"},
        {"an XBin header cut short", readXBin, std::string("XBIN\x1A\x50", 6), "header is cut short"},
        {"an XBin of no cells", readXBin, xbinHeader(0, 25, 16, 0), "an XBin of 0x25 cells"},
        {"an XBin claiming 65535x65535", readXBin, xbinHeader(65535, 65535, 16, 0) + "AB",
         "65535x65535 cells: at most 1000x10000"},
        {"an XBin claiming more cells than it holds", readXBin, xbinHeader(80, 25, 16, 0) + std::string(3998, 'x'),
         "the file ends before its 80x25 cells"},
        {"compressed, claiming more cells than any run could make", readXBin,
         xbinHeader(1000, 10000, 16, 4) + std::string(100, '\x3F'), "the file ends before its 1000x10000 cells"},
        {"compressed runs that end too soon", readXBin,
         xbinHeader(10, 10, 16, 4) + std::string("\xC9\x41\x07\x09\x41\x07\x42", 7),
         "the compressed cells end after 10 of 100"},
        {"a compressed run past the last cell", readXBin, xbinHeader(2, 1, 16, 4) + std::string("\xC2\x41\x07", 3),
         "a compressed run of 3 cells goes past the last cell"},
        {"a palette cut short", readXBin, xbinHeader(1, 1, 16, 1) + std::string(20, '\0'), "ends inside its palette"},
        {"a font cut short", readXBin, xbinHeader(1, 1, 16, 2) + std::string(300, '\0'), "ends inside its font"},
        {"a font 40 pixels high", readXBin, xbinHeader(1, 1, 40, 2) + std::string(40 * 256 + 2, '\0'),
         "a font 40 pixels high"},
        {"an ansi SAUCE claiming 65535 columns", readAnsiPlainly, withSauce("hi", Sauce{.tinfo1 = 65535}),
         "SAUCE says 65535 columns: at most 1000"},
        {"an escape sequence cut off, read strictly", readAnsiStrictly, "ok\x1B[1;3", "cut off by the end of the art"},
        {"an unknown sequence, read strictly", readAnsiStrictly, "ok\x1B[10X", "ESC[10X means nothing"},
        {"more than 10000 rows", readAnsiPlainly, std::string(10001, '\n') + "x", "more than 10000 rows"},
    };
    for (const BadInput& c : cases) {
        SCOPED_TRACE(c.what);
        ArtRead read = c.read(c.bytes);
        ASSERT_TRUE(read.error);
        EXPECT_NE(read.error->message.find(c.message), std::string::npos) << read.error->message;
    }
}

TEST(BadInput, AnsiErrorsNameTheirLineAndColumn) {
    ArtRead read = readAnsi("line one\r\nab\x1B[2X", {.strict = true});
    ASSERT_TRUE(read.error);
    EXPECT_EQ(read.error->line, 2);
    EXPECT_EQ(read.error->column, 3);
}

TEST(Sauce, EveryFieldIsReadBackAsWritten) {
    Sauce sauce{.title = "Title",
                .author = "Author",
                .group = "Group",
                .date = "20261224",
                .comments = {"one", "two"},
                .fontName = "IBM VGA50",
                .dataType = SauceCharacterData,
                .fileType = SauceAnsiFile,
                .flags = 0x13,
                .tinfo1 = 132,
                .tinfo2 = 60,
                .tinfo3 = 3,
                .tinfo4 = 4};
    std::string file = "content\x1A" + std::string("more");
    std::string written = withSauce(file, sauce);
    SauceSplit split = splitSauce(written);
    EXPECT_EQ(split.content, file);  // only the end-of-file byte before the record is SAUCE's
    ASSERT_TRUE(split.sauce);
    const Sauce& read = *split.sauce;
    EXPECT_EQ(read.title, "Title");
    EXPECT_EQ(read.author, "Author");
    EXPECT_EQ(read.group, "Group");
    EXPECT_EQ(read.date, "20261224");
    EXPECT_EQ(read.comments, sauce.comments);
    EXPECT_EQ(read.fontName, "IBM VGA50");
    EXPECT_EQ(read.dataType, SauceCharacterData);
    EXPECT_EQ(read.fileType, SauceAnsiFile);
    EXPECT_EQ(read.flags, 0x13);
    EXPECT_EQ(read.tinfo1, 132);
    EXPECT_EQ(read.tinfo2, 60);
    EXPECT_EQ(read.tinfo3, 3);
    EXPECT_EQ(read.tinfo4, 4);
}

TEST(Sauce, ARecordThatLiesAboutItsCommentsKeepsTheContent) {
    std::string block = sauceBlock(Sauce{.title = "t"}, 5);
    std::string record = block.substr(1);
    record[104] = '\xFF';  // 255 comment lines, and there are none
    std::string lying = "hello\x1A" + record;
    SauceSplit split = splitSauce(lying);
    EXPECT_EQ(split.content, "hello");
    ASSERT_TRUE(split.sauce);
    EXPECT_TRUE(split.sauce->comments.empty());
    EXPECT_EQ(split.sauce->title, "t");
    // Shorter than a record, or no record at all: everything is content.
    EXPECT_EQ(splitSauce("SAUCE00").content, "SAUCE00");
    EXPECT_FALSE(splitSauce(std::string(200, 'x')).sauce);
}

}  // namespace
}  // namespace pcs
