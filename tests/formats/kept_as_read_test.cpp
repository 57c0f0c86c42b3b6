// Art read and written again without an edit comes back as it was: ANSI and
// text files byte for byte, a SAUCE record with every field the edit did not
// change, whatever other writers put in it; and no record where it had none
// and needs none.
#include <gtest/gtest.h>

#include "formats/ansi_reader.h"
#include "formats/ansi_writer.h"
#include "formats/art_files.h"
#include "formats/sauce.h"

namespace pcs {
namespace {

constexpr std::size_t DateAt = 82;  // in the record

std::string withRecord(const std::string& content, const Sauce& sauce) {
    return content + sauceBlock(sauce, static_cast<std::uint32_t>(content.size()));
}

std::string repeated(std::string_view text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += text;
    return out;
}

std::string xbinOf(int width, int height, std::uint8_t flags) {
    std::string bytes = std::string("XBIN\x1A", 5) + static_cast<char>(width) + '\0' + static_cast<char>(height) +
                        '\0' + '\x10' + static_cast<char>(flags);
    for (int i = 0; i < width * height; ++i) bytes += "A\x1E";
    return bytes;
}

// The whole file again, the date of its record left out.
void expectBackButForTheDate(FileFormat format, const std::string& file) {
    ArtRead read = readArtBytes(format, file);
    ASSERT_FALSE(read.error) << read.error->message;
    ASSERT_TRUE(read.art.sauce);
    read.art.sauce->date = "20270104";
    ArtWrite written = writeArtBytes(format, read.art);
    ASSERT_FALSE(written.error) << written.error->message;
    const std::size_t record = file.size() - SauceRecordSize;
    ASSERT_EQ(written.bytes.size(), file.size());
    EXPECT_EQ(written.bytes.substr(0, record + DateAt), file.substr(0, record + DateAt));
    EXPECT_EQ(written.bytes.substr(record + DateAt + 8), file.substr(record + DateAt + 8));
}

TEST(KeptAsRead, ARecordKeepsTheFieldsNoEditChanged) {
    struct Case {
        const char* name;
        FileFormat format;
        std::string file;
    };
    const Case cases[] = {
        // Viewers take the height from the art; other writers count a last
        // empty row, or none at all.
        {"an ansi record's height of 25 for 24 rows", FileFormat::Ansi,
         withRecord(repeated("\r\n", 23) + "x", {.tinfo1 = 80, .tinfo2 = 25})},
        {"an ansi record without a size", FileFormat::Ansi, withRecord("x", {.tinfo1 = 0, .tinfo2 = 0})},
        {"a bin record's height of 30 for 2 rows", FileFormat::Bin,
         withRecord(std::string(160, 'A'),  // 2 rows of 40 cells
                    {.dataType = SauceBinaryTextData, .fileType = 20, .tinfo1 = 40, .tinfo2 = 30})},
        // ANSi art that happens to show no colour is not made ASCII.
        {"an ansi file type for art without colours", FileFormat::Ansi,
         withRecord("plain", {.fileType = SauceAnsiFile, .tinfo1 = 80, .tinfo2 = 1})},
        {"an ANSiMation file type", FileFormat::Ansi,
         withRecord("\x1B[31mred\x1B[0m", {.fileType = 2, .tinfo1 = 80, .tinfo2 = 1})},
        // The header holds the iCE setting: the record's flags are its own.
        {"an xbin record's flags of 00h under iCE colours", FileFormat::XBin,
         withRecord(xbinOf(2, 1, 0x08), {.dataType = SauceXBinData, .fileType = 0, .flags = 0})},
        {"an xbin record's flags of 01h without", FileFormat::XBin,
         withRecord(xbinOf(2, 1, 0x00), {.dataType = SauceXBinData, .fileType = 0, .flags = 1})},
        {"ansi in LF lines with a tab and a move", FileFormat::Ansi,
         withRecord("\x1B[1;31mRed\x1B[m\n\tTab\x1B[5Cx\n", {.tinfo1 = 80, .tinfo2 = 2})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        expectBackButForTheDate(c.format, c.file);
    }
}

// Files without a record, as other programs wrote them, for each kind of name.
TEST(KeptAsRead, AnsiAndTextWithoutARecordComeBackByteForByte) {
    struct Case {
        const char* name;
        std::string file;
    };
    const Case cases[] = {
        {"art.ans", "\x1B[1;31mRed\x1B[0m text\r\n\tTab\r\n"},
        {"bell.ans", std::string("\x07\x08\x00 glyphs\x1A", 11)},
        {"FILE_ID.DIZ", "ab   \r\ncd   \r\n"},
        {"readme.nfo", std::string("Hello\x07\x08 world\nline2\x00\x00\n", 22)},
        {"utf8.asc", "\xE2\x95\x94\xE2\x95\x90\xE2\x95\x97 in UTF-8\n"},
        {"wide.nfo", std::string(80, '=') + "\r\n" + std::string(100, '-') + "\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ArtRead read = readArtBytes(FileFormat::Ansi, c.file, {.narrowToArt = isPcTextFileName(c.name)});
        ASSERT_FALSE(read.error) << read.error->message;
        read.art.sauce = Sauce{.onlyWhereNeeded = true};  // as the editor saves it
        ArtWrite written = writeArtBytes(FileFormat::Ansi, read.art, ansiFileOf(c.name));
        ASSERT_FALSE(written.error) << written.error->message;
        EXPECT_EQ(written.bytes, c.file);
    }
}

// An edited file is written anew: a text file in its own line ends, its width
// kept without a record; art without a record gets one only where it would not
// read back as it is without one.
TEST(KeptAsRead, EditedFilesGetARecordOnlyWhereTheyNeedOne) {
    struct Case {
        const char* name;
        std::string file;
        void (*edit)(Art&);
        bool record;
        std::string written;  // empty: not checked, only read back
        bool narrow = false;  // read as wide as its widest line, as convert reads a .diz
    };
    const Case cases[] = {
        {"FILE_ID.DIZ", "ab   \r\ncd   \r\n", [](Art& art) { art.at(2, 1).character = 'x'; }, false, "ab   \r\nxd\r\n",
         true},
        // Read 80 columns wide, as the editor reads it: no line is made whole.
        {"editor.diz", "ab\r\ncd\r\n", [](Art& art) { art.at(1, 1).character = 'X'; }, false, "Xb\r\ncd\r\n"},
        {"wide.nfo", std::string(80, '=') + "\nnext\n", [](Art& art) { art.at(1, 1).character = 'X'; }, false,
         "X" + std::string(79, '=') + "\nnext\n"},
        {"readme.nfo", "one\ntwo\n",
         [](Art& art) {
             art.at(1, 1) = {'O', 0x1E};
         },
         false, "\x1B[1;33;44mO\x1B[0mne\ntwo\n"},
        {"iced.nfo", "x", [](Art& art) { art.iceColours = true; }, false, "x\r\n"},
        {"art.ans", "one\r\ntwo", [](Art& art) { art.at(1, 1).character = 'O'; }, false, "One\r\ntwo"},
        {"iced.ans", "x", [](Art& art) { art.iceColours = true; }, true, ""},
        {"narrow.ans", "x", [](Art& art) { art = blankArt(40, 1); }, true, ""},
        // Code page 437 bytes that are valid UTF-8: Γòö is E2 95 94, ╔.
        {"utf8-like.ans", "x",
         [](Art& art) {
             art.at(1, 1).character = 0xE2;
             art.at(1, 2).character = 0x95;
             art.at(1, 3).character = 0x94;
         },
         true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const AnsiReadOptions options{.narrowToArt = c.narrow};
        ArtRead read = readArtBytes(FileFormat::Ansi, c.file, options);
        ASSERT_FALSE(read.error) << read.error->message;
        Art art = read.art;
        c.edit(art);
        art.sauce = Sauce{.onlyWhereNeeded = true};
        ArtWrite written = writeArtBytes(FileFormat::Ansi, art, ansiFileOf(c.name));
        ASSERT_FALSE(written.error) << written.error->message;
        EXPECT_EQ(splitSauce(written.bytes).sauce.has_value(), c.record);
        if (!c.written.empty()) {
            EXPECT_EQ(written.bytes, c.written);
        }
        ArtRead again = readAnsi(written.bytes, options);
        EXPECT_EQ(again.art.width, art.width);
        EXPECT_EQ(again.art.height, art.height);
        if (c.record) {
            EXPECT_EQ(again.art.iceColours, art.iceColours);
        }
        EXPECT_TRUE(again.art.cells == art.cells);
    }
    Art made = blankArt(80, 24);
    made.sauce = Sauce{};
    EXPECT_TRUE(splitSauce(writeAnsi(made).bytes).sauce) << "a new design's ANSI has a record";
}

TEST(KeptAsRead, AnEditedSizeOrColourIsWrittenIntoTheRecord) {
    ArtRead read = readArtBytes(FileFormat::Ansi, withRecord("plain", {.fileType = SauceAsciiFile, .tinfo2 = 7}));
    ASSERT_FALSE(read.error);
    Art art = read.art;
    art.at(1, 1).attribute = 0x1E;
    std::optional<Sauce> coloured = splitSauce(writeArtBytes(FileFormat::Ansi, art).bytes).sauce;
    ASSERT_TRUE(coloured);
    EXPECT_EQ(coloured->fileType, SauceAnsiFile) << "ASCII art with colours is ANSi";
    EXPECT_EQ(coloured->tinfo2, 7) << "the size is as read";

    Art taller = blankArt(80, 3);
    taller.sauce = read.art.sauce;
    std::optional<Sauce> resized = splitSauce(writeArtBytes(FileFormat::Ansi, taller).bytes).sauce;
    ASSERT_TRUE(resized);
    EXPECT_EQ(resized->tinfo1, 80);
    EXPECT_EQ(resized->tinfo2, 3);
}

}  // namespace
}  // namespace pcs
