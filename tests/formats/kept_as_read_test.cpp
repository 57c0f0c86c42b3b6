// Art read and written again without an edit comes back as it was: a SAUCE
// record keeps every field the edit did not change, whatever other writers put
// in it.
#include <gtest/gtest.h>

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
         withRecord(std::string(4 * 40, 'A'),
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
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        expectBackButForTheDate(c.format, c.file);
    }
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
