// BIN and XBin files are read from disk a piece at a time, SAUCE from the end
// first: the art, the warnings and the faults are those of the same bytes read
// whole.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>

#include "convert/convert_support.h"
#include "convert/design_input.h"
#include "disk/byte_ranges.h"
#include "formats/art_columns.h"
#include "formats/art_files.h"
#include "formats/sauce.h"
#include "formats/xbin.h"
#include "support/file_fixtures.h"

namespace pcs {
namespace {

// Puts a SAUCE block with the given number of comment lines after the content. The size is taken
// before the block is added, so it counts the content alone. For BIN data the file type is half
// the width: 80 stands for 160 columns, 40 for 80.
std::string sauced(const std::string& content, std::uint8_t fileType, int comments) {
    Sauce sauce{.title = "pieces", .date = "20260101", .dataType = SauceBinaryTextData, .fileType = fileType};
    for (int line = 0; line < comments; ++line) sauce.comments.push_back("comment " + std::to_string(line));
    auto size = static_cast<std::uint32_t>(content.size());
    return content + sauceBlock(sauce, size);
}

// Two bytes a cell: a letter that repeats every 26 cells, then a value that repeats every 256.
// Cell 27 is 'B' and 27, cell 300 is 'O' and 44, so a lost or shifted cell shows up.
std::string cellBytes(int width, int height) {
    std::string bytes;
    for (int i = 0; i < width * height; ++i) bytes += {static_cast<char>('A' + i % 26), static_cast<char>(i % 256)};
    return bytes;
}

// The same sequence as cellBytes, built without any reader. The two formulas must change together,
// or the expected cells no longer match the files.
std::vector<Cell> cellsOf(int width, int height) {
    std::vector<Cell> cells;
    cells.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int i = 0; i < width * height; ++i)
        cells.push_back({static_cast<std::uint8_t>('A' + i % 26), static_cast<std::uint8_t>(i % 256)});
    return cells;
}

// Takes the art by value, so that setting the compression leaves the caller's copy as it was.
std::string xbinOf(Art art, bool compressed) {
    if (compressed) art.compression = CompressedCells{.width = art.width, .height = art.height, .rows = ""};
    return writeXBin(art).bytes;
}

// Fills the optional parts that colourArt is not asked for. The font takes 512 x 8 = 4096 bytes,
// one for each row of a glyph, which also makes it long enough to be cut in the middle.
Art withFontAndPalette(Art art) {
    art.palette = ArtPalette{};
    art.font = ArtFont{.height = 8,
                       .glyphCount = 512,
                       .bitmaps = std::vector<std::uint8_t>(std::size_t{512} * 8, 0x5A)};
    art.sauce = Sauce{.title = "xb", .date = "20260101", .comments = {"one", "two"}};
    return art;
}

// Optional parts are compared first for being there and then, when both sides have them, for what
// they hold, so a missing font is a failed check and not a bad dereference.
void expectTheSameArt(const Art& pieces, const Art& whole) {
    EXPECT_EQ(pieces.width, whole.width);
    EXPECT_EQ(pieces.height, whole.height);
    // Compared inside EXPECT_TRUE so that a failure does not try to print thousands of cells.
    EXPECT_TRUE(pieces.cells == whole.cells);
    EXPECT_EQ(pieces.iceColours, whole.iceColours);
    EXPECT_EQ(pieces.sauce, whole.sauce);
    EXPECT_EQ(pieces.palette, whole.palette);
    EXPECT_EQ(pieces.font.has_value(), whole.font.has_value());
    if (pieces.font && whole.font) {
        EXPECT_EQ(pieces.font->bitmaps, whole.font->bitmaps);
    }
    EXPECT_EQ(pieces.compression.has_value(), whole.compression.has_value());
    if (pieces.compression && whole.compression) {
        EXPECT_EQ(pieces.compression->rows, whole.compression->rows);
    }
    EXPECT_EQ(pieces.afterCells, whole.afterCells);
}

TEST(InputInPieces, BinAndXBinFilesGiveWhatTheirBytesReadWholeGive) {
    const Art plain = testing::colourArt(1000, 40, true);  // more cells than one piece holds
    const Art compressed = testing::colourArt(1000, 40, false);
    const Art dressed = withFontAndPalette(testing::colourArt(80, 30, true));
    const Art small = testing::colourArt(80, 2, false);
    // The cells stay empty in rows whose file must be refused. "xyz" makes 323 bytes, not a
    // multiple of the 160 in a row; 3000 bytes end inside the 4096-byte font; six bytes are less
    // than the XBin header's 11. The 255 comments take 255 x 64 = 16320 bytes against 160 of
    // cells, while 300 rows are 48000 bytes, more than any SAUCE block.
    const struct {
        const char* name;
        FileFormat format;
        std::string bytes;
        std::vector<Cell> cells;  // what they hold, when read
        int columns = ColumnsWithoutSauce;
    } cases[] = {
        {"bin, two rows", FileFormat::Bin, cellBytes(80, 2), cellsOf(80, 2)},
        {"bin, rows and an end-of-file byte", FileFormat::Bin, cellBytes(80, 3) + "\x1A", cellsOf(80, 3)},
        {"bin, 160 columns by SAUCE, with comments", FileFormat::Bin, sauced(cellBytes(160, 4), 80, 3),
         cellsOf(160, 4)},
        {"bin, 300 rows and SAUCE, past the largest SAUCE block", FileFormat::Bin, sauced(cellBytes(80, 300), 40, 0),
         cellsOf(80, 300)},
        {"bin, 255 comments and fewer bytes than they take", FileFormat::Bin, sauced(cellBytes(80, 1), 40, 255),
         cellsOf(80, 1)},
        {"bin, 40 columns as told", FileFormat::Bin, cellBytes(40, 3), cellsOf(40, 3), 40},
        {"bin, not whole rows", FileFormat::Bin, cellBytes(80, 2) + "xyz", {}},
        {"bin, nothing", FileFormat::Bin, "", {}},
        {"xb, plain", FileFormat::XBin, xbinOf(plain, false), plain.cells},
        {"xb, compressed", FileFormat::XBin, xbinOf(compressed, true), compressed.cells},
        {"xb, font, palette and SAUCE", FileFormat::XBin, xbinOf(dressed, false), dressed.cells},
        {"xb, bytes after the cells", FileFormat::XBin, xbinOf(small, false) + "after", small.cells},
        {"xb, cut short", FileFormat::XBin, xbinOf(dressed, false).substr(0, 3000), {}},
        {"xb, header cut short", FileFormat::XBin, "XBIN\x1A\x50", {}},
    };
    testing::ScratchDirectory scratch;
    for (const auto& file : cases) {
        SCOPED_TRACE(file.name);
        // The name has no extension and is the same for each case, so the format comes only from
        // the options passed below.
        std::string path = (scratch / "in").string();
        testing::makeFile(path, file.bytes);
        InputArt pieces = readInputArt(path, {.format = file.format, .columns = file.columns});
        ArtRead whole = readArtBytes(file.format, file.bytes, {.defaultWidth = file.columns});
        // A failure means that the file could not be read, an error that its bytes are wrong. Even
        // the damaged files here must read without a failure.
        EXPECT_EQ(pieces.failure, "");
        ASSERT_EQ(pieces.error.has_value(), whole.error.has_value());
        // Both reads refused the file, so only the messages are left to compare.
        if (whole.error) {
            EXPECT_EQ(pieces.error->message, whole.error->message);
            continue;
        }
        EXPECT_EQ(pieces.warnings.size(), whole.warnings.size());
        // Checked against the table as well as the other read, since two reads that go wrong in
        // the same way would still agree.
        EXPECT_TRUE(pieces.art.cells == file.cells);
        expectTheSameArt(pieces.art, whole.art);
    }
}

// A file whose name says nothing is read by what its bytes say: a BIN by its
// SAUCE record's data type, in pieces, as BIN.
TEST(InputInPieces, AFormatFoundFromTheBytesIsTheOneRead) {
    testing::ScratchDirectory scratch;
    std::string path = (scratch / "art.dat").string();
    testing::makeFile(path, sauced(cellBytes(160, 3), 80, 0));
    // Screen is passed as the format, yet Bin must come back: with fromTheFile set, the bytes
    // decide. The width of 160 comes from the file type of 80 in the SAUCE record.
    InputArt read = readInputArt(path, {.format = FileFormat::Screen, .fromTheFile = true});
    EXPECT_EQ(read.failure, "");
    ASSERT_FALSE(read.error) << read.error->message;
    EXPECT_EQ(read.format, FileFormat::Bin);
    EXPECT_EQ(read.art.width, 160);
    EXPECT_TRUE(read.art.cells == cellsOf(160, 3));
}

// A file cut shorter than it was when opened fails the read instead of giving
// cells that were never there.
TEST(InputInPieces, AFileCutShortSinceItWasOpenedIsAFailedRead) {
    testing::ScratchDirectory scratch;
    std::string path = (scratch / "short.bin").string();
    testing::makeFile(path, cellBytes(80, 2));
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    // The file holds 320 bytes, but the reader is told 640, which is how a file looks when it
    // shrinks after its size was taken.
    DescriptorRanges bytes(fd, std::size_t{80} * 2 * 4);  // four rows, as if it had been that long
    // A piece that lies within the real file is still given in full, and the error stays 0, so the
    // one seen below comes from the later piece.
    EXPECT_EQ(bytes.piece(0, 160).size(), 160U);
    EXPECT_EQ(bytes.error(), 0);
    // This piece starts at byte 320, where the file really ends, though it is within the promised
    // length. It comes back empty, and error() has to be asked afterwards to learn that the read
    // failed.
    EXPECT_TRUE(bytes.piece(320, 320).empty());
    EXPECT_EQ(bytes.error(), EIO);
    ::close(fd);
}

}  // namespace
}  // namespace pcs
