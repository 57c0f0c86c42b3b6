// Art through each format that can be read back: the same cells and
// attributes, the same iCE setting, the same SAUCE fields.
#include <gtest/gtest.h>

#include "convert/convert_support.h"
#include "formats/ansi_reader.h"
#include "formats/ansi_writer.h"
#include "formats/bin.h"
#include "formats/sauce.h"
#include "formats/xbin.h"

namespace pcs {
namespace {

Sauce someSauce() {
    return {.title = "Login screen",
            .author = "Tester",
            .group = "Panel",
            .date = "20261224",
            .comments = {"First comment line", "", "Third, after an empty one"},
            .fontName = "IBM VGA"};
}

// Every byte an ANSI file can hold as a glyph (BEL, BS and zero among them), in
// every attribute.
Art ansiArt(int width, int height, bool iceColours) {
    Art art = testing::colourArt(width, height, iceColours);
    for (std::size_t i = 0; i < art.cells.size(); ++i) {
        auto character = static_cast<std::uint8_t>(i * 7 % 256);
        art.cells[i].character = isAnsiControlByte(character) ? '#' : character;
    }
    return art;
}

void expectSameArt(const Art& read, const Art& written) {
    EXPECT_EQ(read.width, written.width);
    EXPECT_EQ(read.height, written.height);
    EXPECT_EQ(read.iceColours, written.iceColours);
    EXPECT_TRUE(read.cells == written.cells) << "the cells differ";
    ASSERT_EQ(read.sauce.has_value(), written.sauce.has_value());
    if (!written.sauce) return;
    EXPECT_EQ(read.sauce->title, written.sauce->title);
    EXPECT_EQ(read.sauce->author, written.sauce->author);
    EXPECT_EQ(read.sauce->group, written.sauce->group);
    EXPECT_EQ(read.sauce->date, written.sauce->date);
    EXPECT_EQ(read.sauce->comments, written.sauce->comments);
    EXPECT_EQ(read.sauce->fontName, written.sauce->fontName);
}

struct Format {
    const char* name;
    ArtWrite (*write)(const Art&);
    ArtRead (*read)(std::string_view);
};

ArtRead readAnsiPlainly(std::string_view bytes) { return readAnsi(bytes, {}); }

const Format Formats[] = {
    {"bin", writeBin, readBin},
    {"xb", writeXBin, readXBin},
    {"ansi", writeAnsi, readAnsiPlainly},
};

TEST(ArtRoundTrip, CellsAttributesIceAndSauceComeBackThroughEveryFormat) {
    struct Size {
        int width, height;
    };
    for (const Format& format : Formats) {
        for (Size size : {Size{80, 24}, Size{80, 50}, Size{40, 30}, Size{160, 25}}) {
            for (bool ice : {false, true}) {
                SCOPED_TRACE(std::string(format.name) + " " + std::to_string(size.width) + "x" +
                             std::to_string(size.height) + (ice ? " iCE" : ""));
                Art art = ansiArt(size.width, size.height, ice);
                art.sauce = someSauce();
                ArtWrite written = format.write(art);
                ASSERT_FALSE(written.error) << written.error->message;
                ArtRead read = format.read(written.bytes);
                ASSERT_FALSE(read.error) << read.error->message;
                expectSameArt(read.art, art);
            }
        }
    }
}

TEST(ArtRoundTrip, XBinKeepsItsPaletteAndFontOf256Or512Glyphs) {
    for (int glyphs : {256, 512}) {
        SCOPED_TRACE(glyphs);
        Art art = testing::colourArt(80, 25, true);
        ArtPalette palette{};
        for (std::size_t i = 0; i < palette.size(); ++i) palette[i] = static_cast<std::uint8_t>(i * 5 % 64);
        art.palette = palette;
        ArtFont font{.height = 8, .glyphCount = glyphs, .bitmaps = {}};
        for (int i = 0; i < glyphs * 8; ++i) font.bitmaps.push_back(static_cast<std::uint8_t>(i * 31));
        art.font = font;
        ArtRead read = readXBin(writeXBin(art).bytes);
        ASSERT_FALSE(read.error) << read.error->message;
        expectSameArt(read.art, art);
        ASSERT_TRUE(read.art.palette && read.art.font);
        EXPECT_EQ(*read.art.palette, palette);
        EXPECT_EQ(read.art.font->height, 8);
        EXPECT_EQ(read.art.font->glyphCount, glyphs);
        EXPECT_EQ(read.art.font->bitmaps, font.bitmaps);
    }
}

TEST(ArtRoundTrip, WithoutSauceAnsiAndXBinWriteNoRecordAndBinWritesOneForItsWidth) {
    Art art = ansiArt(80, 24, false);
    EXPECT_FALSE(splitSauce(writeAnsi(art).bytes).sauce);
    EXPECT_FALSE(splitSauce(writeXBin(art).bytes).sauce);
    std::optional<Sauce> binSauce = splitSauce(writeBin(art).bytes).sauce;
    ASSERT_TRUE(binSauce);
    EXPECT_EQ(binSauce->dataType, SauceBinaryTextData);
    EXPECT_EQ(binSauce->fileType, 40);  // the width in half columns
    EXPECT_EQ(binSauce->flags & SauceIceColours, 0);
    art.iceColours = true;
    EXPECT_EQ(splitSauce(writeBin(art).bytes).sauce->flags & SauceIceColours, SauceIceColours);
}

// A record as other writers lay it out (zeros after the title, a TInfo3, 9-pixel
// letters) comes back byte for byte with only a new date; a changed field, or a
// file of another kind, gets a record of our own.
TEST(ArtRoundTrip, ARecordReadIsWrittenBackAsItWasButForItsDate) {
    Art art = ansiArt(80, 3, true);
    art.sauce = someSauce();
    std::string file = writeBin(art).bytes;
    const std::size_t record = file.size() - SauceRecordSize;
    for (std::size_t at = record + 7 + 12; at < record + 42; ++at) file[at] = '\0';  // after "Login screen"
    file[record + 100] = 7;                                                          // TInfo3
    file[record + 105] = 0x05;                                                       // iCE, 9-pixel letters
    ArtRead read = readBin(file);
    ASSERT_FALSE(read.error);
    read.art.sauce->date = "20270101";
    std::string again = writeBin(read.art).bytes;
    ASSERT_EQ(again.size(), file.size());
    EXPECT_EQ(again.substr(0, record + 82), file.substr(0, record + 82));
    EXPECT_EQ(again.substr(record + 82, 8), "20270101");
    EXPECT_EQ(again.substr(record + 90), file.substr(record + 90));

    read.art.sauce->title = "Renamed";
    std::optional<Sauce> renamed = splitSauce(writeBin(read.art).bytes).sauce;
    ASSERT_TRUE(renamed);
    EXPECT_EQ(renamed->title, "Renamed");
    EXPECT_EQ(renamed->tinfo3, 7) << "the other fields as read";
    EXPECT_EQ(renamed->comments, someSauce().comments);

    read.art.sauce->title = "Login screen";
    std::optional<Sauce> asAnsi = splitSauce(writeAnsi(read.art).bytes).sauce;
    ASSERT_TRUE(asAnsi);
    EXPECT_EQ(asAnsi->dataType, SauceCharacterData);
    EXPECT_EQ(asAnsi->tinfo3, 0);
    EXPECT_EQ(asAnsi->flags, SauceEightPixelLetters | SauceIceColours);
    EXPECT_EQ(asAnsi->title, "Login screen");
}

// The bytes "SAUCE00" where a record would start, in an XBin without one: the
// header says they are cells.
TEST(ArtRoundTrip, SauceTextAmongTheCellsOfAnXBinIsCells) {
    Art art = blankArt(64, 2);  // 11 + 256 bytes: the record would start at the 65th cell
    const std::vector<Cell> spelt = {{'S', 'A'}, {'U', 'C'}, {'E', '0'}, {'0', 0x1E}};
    std::copy(spelt.begin(), spelt.end(), art.cells.begin() + 64);
    ArtRead read = readXBin(writeXBin(art).bytes);
    ASSERT_FALSE(read.error) << read.error->message;
    EXPECT_FALSE(read.art.sauce);
    EXPECT_TRUE(read.art.cells == art.cells);
}

// A record right after an XBin's cells that counts a comment line, where the
// line would begin among the cells, which spell "COMNT" there: the cells are
// cells, the record is read without comments, and a write (compressed anew, the
// cells then other bytes) gives the same art and record.
TEST(ArtRoundTrip, ACommentBlockAmongTheCellsOfAnXBinIsCells) {
    Art art = ansiArt(64, 2, true);  // cells unlike their neighbours: runs of one cell
    art.compression = CompressedCells{};
    Sauce sauce = someSauce();
    sauce.dataType = SauceXBinData;
    sauce.fileType = 0;
    sauce.comments = {"x"};
    std::string file = writeXBin(art).bytes;
    const std::size_t cellsEnd = file.size();
    std::string record = sauceBlock(sauce, static_cast<std::uint32_t>(cellsEnd));
    file += record.substr(record.size() - SauceRecordSize);  // counting one line, without it
    file.replace(cellsEnd - 5 - 64, 5, "COMNT");
    ArtRead read = readXBin(file);
    ASSERT_FALSE(read.error) << read.error->message;
    ASSERT_TRUE(read.art.sauce);
    EXPECT_EQ(read.art.sauce->title, "Login screen");
    EXPECT_TRUE(read.art.sauce->comments.empty());
    ArtRead again = readXBin(writeXBin(read.art).bytes);
    ASSERT_FALSE(again.error) << again.error->message;
    EXPECT_TRUE(again.art.cells == read.art.cells);
    ASSERT_TRUE(again.art.sauce);
    EXPECT_EQ(again.art.sauce->title, "Login screen");
}

// A record read without the end-of-file byte before it (a stray byte there
// instead), after cells that end in 1Ah: written back with that byte, so that
// the last cell stays a cell and the record is read again, the same from then on.
// The stray byte is kept as a byte after the cells.
TEST(ArtRoundTrip, ARecordReadWithoutItsEndOfFileByteIsWrittenWithOne) {
    for (bool compressed : {false, true}) {
        SCOPED_TRACE(compressed ? "compressed" : "plain");
        Art art = blankArt(2, 1);
        art.at(1, 2) = {'B', 0x1A};
        if (compressed) art.compression = CompressedCells{};
        art.sauce = someSauce();
        std::string file = writeXBin(art).bytes;
        const std::size_t eof = file.size() - SauceRecordSize - 5 - 64 * art.sauce->comments.size() - 1;
        ASSERT_EQ(file[eof], '\x1A');
        file[eof] = 'x';
        ArtRead read = readXBin(file);
        ASSERT_FALSE(read.error) << read.error->message;
        ASSERT_TRUE(read.art.sauce);
        const std::string written = writeXBin(read.art).bytes;
        EXPECT_EQ(written.size(), file.size() + 1) << "the stray byte kept, an end-of-file byte after it";
        ArtRead again = readXBin(written);
        ASSERT_FALSE(again.error) << again.error->message;
        EXPECT_TRUE(again.art.cells == art.cells);
        ASSERT_TRUE(again.art.sauce);
        EXPECT_EQ(again.art.sauce->title, "Login screen");
        EXPECT_EQ(writeXBin(again.art).bytes, written);
    }
}

// A record that counts two comment lines with no "COMNT" before it, and the
// word one byte later among the cells, where it would be found once an
// end-of-file byte is put before the record: written afresh, without comments.
TEST(ArtRoundTrip, ARecordCountingCommentsThatAreNotThereIsWrittenAfresh) {
    Art art = blankArt(80, 1);
    art.sauce = someSauce();
    art.sauce->comments.clear();
    std::string file = writeBin(art).bytes;
    ASSERT_EQ(file[160], '\x1A');
    file.erase(160, 1);
    file[160 + 104] = 2;  // comment lines
    file.replace(160 - 5 - 2 * 64 + 1, 5, "COMNT");
    ArtRead read = readBin(file);
    ASSERT_FALSE(read.error) << read.error->message;
    ASSERT_TRUE(read.art.sauce);
    EXPECT_TRUE(read.art.sauce->comments.empty());
    ArtRead again = readBin(writeBin(read.art).bytes);
    ASSERT_FALSE(again.error) << again.error->message;
    EXPECT_TRUE(again.art.cells == read.art.cells);
    EXPECT_EQ(again.art.sauce->title, "Login screen");
    EXPECT_TRUE(again.art.sauce->comments.empty());
}

// What a file holds between its cells and its record (a BIN's end-of-file byte
// of DOS where no record follows it, or a second one before a record, bytes
// after an XBin's cells) is not art, as viewers have it, but comes back with the
// cells while they keep their size.
TEST(ArtRoundTrip, BytesAfterTheCellsAreKeptWhileTheArtKeepsItsSize) {
    const std::string row(160, '\x1F');
    const std::string header = std::string("XBIN\x1A", 5) + std::string("\x50\x00\x01\x00\x10\x00", 6);
    Sauce binSauce = someSauce();
    binSauce.dataType = SauceBinaryTextData;
    binSauce.fileType = 40;
    Sauce xbinSauce = someSauce();
    xbinSauce.dataType = SauceXBinData;
    xbinSauce.fileType = 0;
    const struct {
        const char* what;
        ArtRead (*read)(std::string_view);
        ArtWrite (*write)(const Art&);
        std::string content;
        std::optional<Sauce> sauce;
    } cases[] = {
        {"bin, an end-of-file byte", readBin, writeBin, row + row + "\x1A", std::nullopt},
        {"bin, an end-of-file byte and a record", readBin, writeBin, row + "\x1A", binSauce},
        {"xbin, bytes after the cells", readXBin, writeXBin, header + row + "junk\x1A", std::nullopt},
        {"xbin, bytes after the cells and a record", readXBin, writeXBin, header + row + "junk", xbinSauce},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto size = static_cast<std::uint32_t>(c.content.size());
        const std::string file = c.content + (c.sauce ? sauceBlock(*c.sauce, size) : "");
        ArtRead read = c.read(file);
        ASSERT_FALSE(read.error) << read.error->message;
        EXPECT_EQ(read.art.width, 80);
        std::string written = c.write(read.art).bytes;
        if (c.sauce) {
            EXPECT_EQ(written, file);
        }
        EXPECT_EQ(written.substr(0, c.content.size()), c.content) << "a BIN without a record gets one here";

        ASSERT_TRUE(read.art.afterCells);
        const std::string& after = read.art.afterCells->bytes;
        read.art.at(1, 1).character = 'Z';
        written = c.write(read.art).bytes;
        EXPECT_EQ(written.substr(c.content.size() - after.size(), after.size()), after) << "an edited cell keeps them";

        Art wider = blankArt(82, read.art.height);
        wider.afterCells = read.art.afterCells;
        ArtRead again = c.read(c.write(wider).bytes);
        ASSERT_FALSE(again.error) << again.error->message;
        EXPECT_FALSE(again.art.afterCells) << "art of another size drops them";
    }
}

// Runs of each kind, one of them over a row's end, as other programs write them.
TEST(ArtRoundTrip, CompressedXBinIsRead) {
    std::string file = std::string("XBIN\x1A", 5) + std::string("\x03\x00\x02\x00\x10\x04", 6);
    file += std::string(
        "\x01"
        "AB"
        "CD",
        5);  // no repeat: two cells
    file += std::string(
        "\x41"
        "E\x1F\x2F",
        4);  // one character, two attributes
    file += std::string(
        "\x81\x4E"
        "FG",
        4);  // one attribute, two characters
    ArtRead read = readXBin(file);
    ASSERT_FALSE(read.error) << read.error->message;
    ASSERT_EQ(read.art.width, 3);
    ASSERT_EQ(read.art.height, 2);
    std::vector<Cell> expected = {{'A', 'B'}, {'C', 'D'}, {'E', 0x1F}, {'E', 0x2F}, {'F', 0x4E}, {'G', 0x4E}};
    EXPECT_TRUE(read.art.cells == expected);

    std::string repeated = std::string("XBIN\x1A", 5) + std::string("\x02\x00\x01\x00\x10\x04", 6) +
                           std::string("\xC1\xDB\x1E", 3);  // one cell, twice
    ArtRead both = readXBin(repeated);
    ASSERT_FALSE(both.error) << both.error->message;
    EXPECT_TRUE(both.art.cells == (std::vector<Cell>{{0xDB, 0x1E}, {0xDB, 0x1E}}));
}

TEST(AnsiReader, ReadsColourCodesLineEndsAndWrapsAtTheSauceWidth) {
    Sauce sauce{.tinfo1 = 10, .tinfo2 = 3};
    std::string text = "\x1B[1;33;44mAB\x1B[0m\r\n\tC" + std::string(12, 'x') + "\x1B[5;41mZ";
    ArtRead read = readAnsi(text + sauceBlock(sauce, static_cast<std::uint32_t>(text.size())), {});
    ASSERT_FALSE(read.error) << read.error->message;
    const Art& art = read.art;
    EXPECT_EQ(art.width, 10);
    EXPECT_EQ(art.height, 4);  // as tall as its lowest character
    EXPECT_EQ(art.at(1, 1), (Cell{'A', 0x1E}));
    EXPECT_EQ(art.at(1, 2), (Cell{'B', 0x1E}));
    EXPECT_EQ(art.at(2, 9), (Cell{'C', 0x07}));  // the tab went to column 9
    EXPECT_EQ(art.at(3, 1), (Cell{'x', 0x07}));  // wrapped at column 10
    EXPECT_EQ(art.at(4, 2), (Cell{'Z', 0xC7}));
}

// BEL, BS and zero are drawn as glyphs by art viewers and by the reader, so they
// are written as they are, at the end of a row too; the bytes that act are
// refused at their row and column.
TEST(AnsiWriter, GlyphBytesAreWrittenAndBytesThatActAreAnErrorAtTheirRowAndColumn) {
    for (int byte : {0x00, 0x07, 0x08, 0x09, 0x0A, 0x0D, 0x1A, 0x1B}) {
        SCOPED_TRACE(byte);
        Art art = blankArt(80, 30);
        art.at(27, 12).character = static_cast<std::uint8_t>(byte);
        ArtWrite written = writeAnsi(art);
        if (byte <= 0x08) {
            ASSERT_FALSE(written.error) << written.error->message;
            EXPECT_TRUE(readAnsi(written.bytes, {}).art.cells == art.cells);
            continue;
        }
        ASSERT_TRUE(written.error);
        EXPECT_EQ(written.error->line, 27);
        EXPECT_EQ(written.error->column, 12);
        EXPECT_NE(written.error->message.find("use .bin or .xb"), std::string::npos);
    }
}

TEST(AnsiWriter, AColourChangeIsOneSequenceAndTheEndAReset) {
    Art art = blankArt(80, 24);
    art.at(1, 1) = {'a', 0x1E};  // yellow on blue
    art.at(1, 2) = {'b', 0x1E};
    art.at(1, 3) = {'c', 0x1C};   // light red on blue: only the colour changes
    art.at(1, 4) = {'d', 0x14};   // red on blue: bold goes off with a reset
    art.at(24, 1) = {'e', 0x9F};  // blink (or a bright background)
    std::string bytes = writeAnsi(art).bytes;
    EXPECT_TRUE(bytes.starts_with("\x1B[1;33;44mab\x1B[31mc\x1B[0;31;44md\r\n")) << bytes;
    EXPECT_TRUE(bytes.ends_with("\r\n\x1B[1;5;37me\x1B[0m")) << bytes;  // the blue stays
}

// An empty row after a full one is written as one blank; in art one column wide
// that blank fills its row, so no line end may follow it.
TEST(AnsiWriter, ArtOfOneColumnWithEmptyRowsReadsBackItsHeight) {
    Art art = blankArt(1, 4);
    art.at(1, 1).character = 'a';
    art.at(3, 1).character = 'b';
    art.sauce = Sauce{};
    ArtRead read = readAnsi(writeAnsi(art).bytes, {});
    ASSERT_FALSE(read.error) << read.error->message;
    EXPECT_EQ(read.art.height, 4);
    EXPECT_TRUE(read.art.cells == art.cells);
}

}  // namespace
}  // namespace pcs
