// XBin's run-length compression written back: a file read compressed comes
// back compressed, each unchanged row with the bytes it was read with and a
// changed one compressed anew, never a run past its row's end or 64 cells.
#include <gtest/gtest.h>

#include <random>

#include "formats/xbin.h"
#include "formats/xbin_compression.h"
#include "support/compressed_xbin.h"

namespace pcs {
namespace {

using testing::CompressedXBin;
using testing::compressedXBin;

constexpr std::size_t FlagsAt = 10;
constexpr char CompressedFlag = 0x04;

std::vector<Cell> rowOf(const Art& art, int row) {
    auto first = art.cells.begin() + static_cast<std::ptrdiff_t>(row - 1) * art.width;
    return {first, first + art.width};
}

TEST(XBinCompression, UnchangedArtIsWrittenBackByteForByte) {
    const CompressedXBin file = compressedXBin(40);
    ArtRead read = readXBin(file.bytes);
    ASSERT_FALSE(read.error) << read.error->message;
    EXPECT_TRUE(read.art.cells == file.art.cells);
    ASSERT_TRUE(read.art.compression);
    EXPECT_EQ(read.art.compression->rows.size(), file.bytes.size() - file.rowStarts.front());
    EXPECT_EQ(writeXBin(read.art).bytes, file.bytes);
}

// The bytes before the row's runs and after them as they were; the row's own
// runs hold its cells as they are now.
TEST(XBinCompression, AChangedCellChangesOnlyTheRunsOfItsRow) {
    const CompressedXBin file = compressedXBin(40);
    for (int row : {1, 17, 40}) {
        SCOPED_TRACE("row " + std::to_string(row));
        Art art = readXBin(file.bytes).art;
        art.at(row, 30) = {'z', 0x4F};
        const std::string written = writeXBin(art).bytes;
        const std::size_t start = file.rowStarts[static_cast<std::size_t>(row - 1)];
        const std::size_t after = file.bytes.size() - file.rowStarts[static_cast<std::size_t>(row)];
        ASSERT_GE(written.size(), start + after);
        EXPECT_EQ(written.substr(0, start), file.bytes.substr(0, start));
        EXPECT_EQ(written.substr(written.size() - after), file.bytes.substr(file.bytes.size() - after));
        std::vector<Cell> decoded(80);
        std::size_t at = 0;
        const std::string runs = written.substr(start, written.size() - after - start);
        ASSERT_TRUE(decompressXBinRow(runs, at, decoded));
        EXPECT_EQ(at, runs.size());
        EXPECT_TRUE(decoded == rowOf(art, row));
    }
}

std::string compressed(const std::vector<Cell>& row) {
    std::string out;
    compressXBinRow(row, out);
    return out;
}

TEST(XBinCompression, RowsAreCompressedByTheLongestGainfulRun) {
    const Cell a{'A', 0x1E};
    struct Case {
        const char* what;
        std::vector<Cell> row;
        std::string expected;
    };
    const Case cases[] = {
        {"one cell", {a}, std::string("\x00\x41\x1E", 3)},
        {"two alike", {a, a}, "\xC1\x41\x1E"},
        {"130 alike: 64, 64 and 2", std::vector<Cell>(130, a), "\xFF\x41\x1E\xFF\x41\x1E\xC1\x41\x1E"},
        {"one character in three colours", {a, {'A', 0x2F}, {'A', 0x07}}, "\x42\x41\x1E\x2F\x07"},
        {"three characters in one colour", {a, {'B', 0x1E}, {'C', 0x1E}}, "\x82\x1E\x41\x42\x43"},
        {"two of a character are not worth a run", {a, {'A', 0x2F}}, "\x01\x41\x1E\x41\x2F"},
        {"cells as they are, then two alike",
         {{'x', 1}, {'y', 2}, a, a},
         "\x01x\x01y\x02"
         "\xC1\x41\x1E"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(compressed(c.row), c.expected);
    }
    std::vector<Cell> distinct(100);
    for (std::size_t i = 0; i < distinct.size(); ++i)
        distinct[i] = {static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(i)};
    const std::string plain = compressed(distinct);
    ASSERT_EQ(plain.size(), 2 + 200u);
    EXPECT_EQ(plain[0], '\x3F');    // 64 cells
    EXPECT_EQ(plain[129], '\x23');  // then 36
}

// Rows of few characters and colours, so that runs of every kind and length
// come up: each reads back as it was, its runs ending at its end and no larger
// than the cells written plainly with a run's byte every 64.
TEST(XBinCompression, AnyRowReadsBackFromItsRuns) {
    for (unsigned seed = 1; seed <= 300; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::mt19937 random(seed);
        const auto width = static_cast<std::size_t>(random() % 300 + 1);
        const unsigned characters = random() % 4 + 1;
        const unsigned attributes = random() % 4 + 1;
        std::vector<Cell> row(width);
        for (Cell& cell : row)
            cell = {static_cast<std::uint8_t>('a' + random() % characters),
                    static_cast<std::uint8_t>(random() % attributes)};
        const std::string runs = compressed(row);
        std::vector<Cell> decoded(width);
        std::size_t at = 0;
        ASSERT_TRUE(decompressXBinRow(runs, at, decoded));
        EXPECT_EQ(at, runs.size());
        EXPECT_TRUE(decoded == row);
        EXPECT_LE(runs.size(), 2 * width + (width + 63) / 64);
    }
}

// Runs over a row's end, as some writers make them: read, and written back
// compressed with every row anew, so that runs end at rows' ends.
TEST(XBinCompression, RunsOverRowEndsAreWrittenAnewARowAtATime) {
    testing::XBinRuns runs;
    std::vector<Cell> plainCells(40);
    for (std::size_t i = 0; i < plainCells.size(); ++i) plainCells[i] = {static_cast<std::uint8_t>('A' + i % 26), 0x1F};
    runs.plain(plainCells);
    for (int i = 0; i < 3; ++i) runs.repeatBoth(64, {0xDB, static_cast<std::uint8_t>(0x10 + i)});  // over rows 1-3
    runs.repeatBoth(8, {'.', 0x07});
    const std::string file = testing::compressedXBinHeader(80, 3, 0) + runs.bytes;
    ArtRead read = readXBin(file);
    ASSERT_FALSE(read.error) << read.error->message;
    EXPECT_TRUE(read.art.cells == runs.cells);
    ASSERT_TRUE(read.art.compression);
    EXPECT_TRUE(read.art.compression->rows.empty());

    const std::string written = writeXBin(read.art).bytes;
    EXPECT_EQ(written[FlagsAt] & CompressedFlag, CompressedFlag);
    ArtRead back = readXBin(written);
    ASSERT_FALSE(back.error) << back.error->message;
    EXPECT_TRUE(back.art.cells == runs.cells);
    ASSERT_TRUE(back.art.compression);
    EXPECT_FALSE(back.art.compression->rows.empty()) << "a run of ours goes over a row's end";
    EXPECT_EQ(writeXBin(back.art).bytes, written);
}

// Kept runs are of their size: other art, or a record without runs, gets every row anew.
TEST(XBinCompression, ArtOfAnotherSizeOrWithoutRunsIsCompressedAnew) {
    const CompressedXBin file = compressedXBin(30);
    const Art read = readXBin(file.bytes).art;
    Art shorter = read;
    shorter.height = 24;
    shorter.cells.resize(std::size_t{80} * 24);
    Art forgotten = read;
    forgotten.compression->rows.clear();
    Art plain = read;
    plain.compression.reset();
    for (const Art* art : {&shorter, &forgotten, &plain}) {
        const std::string written = writeXBin(*art).bytes;
        ArtRead back = readXBin(written);
        ASSERT_FALSE(back.error) << back.error->message;
        EXPECT_TRUE(back.art.cells == art->cells);
        EXPECT_EQ(back.art.compression.has_value(), art->compression.has_value());
    }
    EXPECT_EQ(writeXBin(plain).bytes.size(), 11 + 2 * 80 * 30u);
    EXPECT_LT(writeXBin(forgotten).bytes.size(), file.bytes.size());  // the blanks in one run a row
}

}  // namespace
}  // namespace pcs
