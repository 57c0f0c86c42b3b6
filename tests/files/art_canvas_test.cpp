// Art of any size through the file menu: a canvas of the art's size, every
// cell of it reached by the cursor and shown by the view around it, written
// back whole by a save, BIN and XBin byte for byte but for the cells edited (a
// compressed XBin's rows) and the date; a screen file refused for a larger
// canvas and padded for a smaller one; undo and F9 taking the canvas along.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "files/design_files.h"
#include "files/file_menu_fixture.h"
#include "formats/art_files.h"
#include "formats/sauce.h"
#include "formats/xbin_compression.h"
#include "support/compressed_xbin.h"
#include "support/file_fixtures.h"

namespace pcs {
namespace {

using testing::contents;

struct ArtCanvasTest : testing::FileMenuTest {
    // The cursor put on a canvas cell, as a click would, the view following.
    void moveTo(int row, int col) {
        rig.editor.design.CursorRow = row;
        rig.editor.design.CursorCol = col;
        showCursor(rig.editor);
    }
    // The edit cursor and the visible one on this cell, the view not moved.
    void expectCursor(int row, int col) {
        EXPECT_EQ(rig.cursor(), std::make_pair(row, col));
        EXPECT_EQ(rig.editor.screen.display().cursorRow, row);
        EXPECT_EQ(rig.editor.screen.display().cursorCol, col);
    }
};

constexpr std::size_t DateInRecord = 82;  // the SAUCE date's place in the 128-byte record
constexpr std::size_t SizeInRecord = 90;  // and the content's size

std::size_t littleEndian(const std::string& bytes) {
    std::size_t value = 0;
    for (std::size_t i = bytes.size(); i-- > 0;) value = value << 8 | static_cast<std::uint8_t>(bytes[i]);
    return value;
}

Art patterned(int width, int height) {
    Art art = blankArt(width, height);
    for (int r = 1; r <= height; ++r)
        for (int c = 1; c <= width; ++c)
            art.at(r, c) = {static_cast<std::uint8_t>('A' + (r * 7 + c) % 26),
                            static_cast<std::uint8_t>((r * 13 + c * 5) % 256)};
    art.iceColours = true;
    return art;
}

std::string cellBytes(const Art& art) {
    std::string bytes;
    for (const Cell& cell : art.cells) bytes += {static_cast<char>(cell.character), static_cast<char>(cell.attribute)};
    return bytes;
}

void appendWord(std::string& out, unsigned value, int bytes) {
    for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

std::string padded(std::string text, std::size_t size, char pad) {
    text.resize(size, pad);
    return text;
}

// A record laid out by hand as other writers lay it out: fields padded with
// zeros, a comment, 9-pixel letters, a font of its own.
std::string handmadeSauce(std::size_t contentSize, std::uint8_t dataType, std::uint8_t fileType, std::uint8_t flags) {
    std::string out =
        "\x1A"
        "COMNT" +
        padded("drawn by hand", 64, ' ');
    out += "SAUCE00" + padded("Login", 35, '\0') + padded("Someone", 20, '\0') + padded("A group", 20, '\0');
    out += "19950704";
    appendWord(out, static_cast<unsigned>(contentSize), 4);
    out += {static_cast<char>(dataType), static_cast<char>(fileType)};
    for (int info = 0; info < 4; ++info) appendWord(out, 0, 2);
    out += {'\x01', static_cast<char>(flags)};
    out += padded("IBM VGA50", 22, '\0');
    return out;
}

std::string binFile(const Art& art) {
    std::string cells = cellBytes(art);
    return cells + handmadeSauce(cells.size(), 5, static_cast<std::uint8_t>(art.width / 2), 0x05);
}

// With a palette and a font of its own, and no SAUCE record.
std::string xbinFile(const Art& art) {
    std::string out = "XBIN\x1A";
    appendWord(out, static_cast<unsigned>(art.width), 2);
    appendWord(out, static_cast<unsigned>(art.height), 2);
    out += {'\x10', static_cast<char>(0x01 | 0x02 | 0x08)};
    for (int i = 0; i < 48; ++i) out += static_cast<char>(63 - i);
    for (int i = 0; i < 256 * 16; ++i) out += static_cast<char>(i * 37);
    return out + cellBytes(art);
}

// The places where `saved` differs from `original`, the two the same size.
std::vector<std::size_t> differences(const std::string& original, const std::string& saved) {
    std::vector<std::size_t> at;
    for (std::size_t i = 0; i < original.size() && i < saved.size(); ++i)
        if (original[i] != saved[i]) at.push_back(i);
    return at;
}

// UTF-8 ANSI has no SAUCE record: its rows give the size, and a save writes
// the same bytes for the same cells.
TEST_F(ArtCanvasTest, LargerUtf8AnsiIsKeptWholeAndWrittenBackAsItWas) {
    const Art tall = patterned(100, 50);
    const std::string file = writeArtBytes(FileFormat::AnsiUtf8, tall).bytes;
    testing::makeFile("login.utf8.ans", file);
    load("login.utf8.ans");
    EXPECT_TRUE(rig.editor.design.iceColours());
    save("login.utf8.ans");
    EXPECT_EQ(contents("login.utf8.ans"), file);

    rig.keys("Down Right Right");
    rig.type("z");
    moveTo(45, 95);  // far beyond the first screenful
    rig.type("y");
    save("login.utf8.ans");
    ArtRead saved = readArtBytes(FileFormat::AnsiUtf8, contents("login.utf8.ans"));
    ASSERT_FALSE(saved.error);
    Art expected = tall;
    expected.at(2, 3) = {'z', PlainAttribute};
    expected.at(45, 95) = {'y', PlainAttribute};
    EXPECT_EQ(saved.art.width, 100);
    EXPECT_EQ(saved.art.height, 50);
    EXPECT_TRUE(saved.art.cells == expected.cells);
}

TEST_F(ArtCanvasTest, LargerArtIsACanvasOfItsSizeAndSavedBackWholeByteForByte) {
    struct Case {
        const char* name;
        Art art;
        std::string file;
        std::size_t cellsAt;  // where the cells begin in the file
        bool sauce;
    };
    const Art tall = patterned(80, 50);
    const Art wide = patterned(160, 30);
    const Art narrow = patterned(40, 60);
    Art blinking = patterned(80, 50);
    blinking.iceColours = false;  // as a BIN without a record reads
    const Case cases[] = {
        {"login.bin", tall, binFile(tall), 0, true},
        {"wide.bin", wide, binFile(wide), 0, true},
        {"bare.bin", blinking, cellBytes(blinking), 0, false},  // 80 wide: no record needed
        {"narrow.xb", narrow, xbinFile(narrow), 11 + 48 + 4096, false},
        // Bytes after the cells, as DOS and other programs leave them.
        {"eof.bin", blinking, cellBytes(blinking) + "\x1A", 0, false},
        {"eofs.bin", tall, cellBytes(tall) + "\x1A" + handmadeSauce(8001, 5, 40, 0x05), 0, true},
        {"trailing.xb", narrow, xbinFile(narrow) + "junk", 11 + 48 + 4096, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::makeFile(c.name, c.file);
        messages.clear();
        load(c.name);
        const Design& design = rig.editor.design;
        EXPECT_EQ(design.canvas().size(), (ArtSize{c.art.width, c.art.height}));
        EXPECT_TRUE(design.canvas().art.cells == c.art.cells);
        EXPECT_EQ(design.iceColours(), c.art.iceColours);
        EXPECT_FALSE(design.changedSinceSave);

        rig.keys("Down Right Right");
        rig.type("z");
        save(c.name);
        EXPECT_FALSE(design.changedSinceSave);
        const std::string saved = contents(c.name);
        ASSERT_EQ(saved.size(), c.file.size());
        const std::size_t cell = c.cellsAt + 2 * (static_cast<std::size_t>(c.art.width) + 2);
        std::vector<std::size_t> expected;
        if (c.art.at(2, 3).character != 'z') expected.push_back(cell);
        if (c.art.at(2, 3).attribute != PlainAttribute) expected.push_back(cell + 1);
        std::vector<std::size_t> found = differences(c.file, saved);
        // The date of today is another, in some of its eight bytes.
        const std::size_t date = saved.size() - SauceRecordSize + DateInRecord;
        if (c.sauce) std::erase_if(found, [date](std::size_t at) { return at >= date && at < date + 8; });
        EXPECT_EQ(found, expected);
        EXPECT_EQ(saved.substr(cell, 2), "z\x07");
        if (c.sauce) {
            EXPECT_NE(saved.substr(date, 8), "19950704");
        }
    }
}

// The view shows the part of the canvas around the cursor, moving as little as
// it can, and the label line stays below it.
TEST_F(ArtCanvasTest, TheViewFollowsTheCursorOverATallCanvas) {
    const Art tall = patterned(80, 50);
    testing::makeFile("login.bin", binFile(tall));
    load("login.bin");
    auto shownRow = [&](int canvasRow) {
        std::string row;
        for (int c = 1; c <= 80; ++c) row += static_cast<char>(tall.at(canvasRow, c).character);
        return row;
    };
    const std::string labels = rig.row(25);
    const struct {
        int row;
        int firstShown;  // the canvas row on the view's first row
    } moves[] = {{24, 1}, {31, 8}, {20, 8}, {8, 8}, {7, 7}, {50, 27}, {1, 1}};
    for (const auto& move : moves) {
        SCOPED_TRACE(move.row);
        moveTo(move.row, 5);
        EXPECT_EQ(rig.row(1), shownRow(move.firstShown));
        EXPECT_EQ(rig.row(24), shownRow(move.firstShown + 23));
        EXPECT_EQ(rig.editor.screen.display().cursorRow, move.row - move.firstShown + 1);
        EXPECT_EQ(rig.row(25), labels);
    }
}

// A compressed XBin comes back compressed: every row but the edited one with
// the runs it was read with, that one with runs of its own, the record with
// the save's date.
TEST_F(ArtCanvasTest, ACompressedXBinComesBackByteForByteButForTheEditedRow) {
    const testing::CompressedXBin made = testing::compressedXBin(40);
    const std::size_t content = made.bytes.size();
    const std::string file = made.bytes + handmadeSauce(content, SauceXBinData, 0, SauceIceColours);
    testing::makeFile("login.xb", file);
    load("login.xb");
    rig.keys("Down Right Right");
    rig.type("z");
    save("login.xb");
    const std::string saved = contents("login.xb");
    const std::size_t rowStart = made.rowStarts[1];
    const std::size_t after = file.size() - made.rowStarts[2];  // the later rows and the record
    ASSERT_GE(saved.size(), rowStart + after);
    EXPECT_EQ(saved.substr(0, rowStart), file.substr(0, rowStart));
    std::vector<std::size_t> found = differences(file.substr(file.size() - after), saved.substr(saved.size() - after));
    // The record's date is today's, its size the content's.
    const std::size_t date = after - SauceRecordSize + DateInRecord;
    const std::size_t size = after - SauceRecordSize + SizeInRecord;
    std::erase_if(found,
                  [&](std::size_t at) { return (at >= date && at < date + 8) || (at >= size && at < size + 4); });
    EXPECT_TRUE(found.empty()) << found.size() << " bytes after the edited row differ";
    EXPECT_EQ(littleEndian(saved.substr(saved.size() - after + size, 4)), saved.size() - (file.size() - content));
    const std::string runs = saved.substr(rowStart, saved.size() - after - rowStart);
    std::vector<Cell> row(80);
    std::size_t at = 0;
    ASSERT_TRUE(decompressXBinRow(runs, at, row));
    EXPECT_EQ(at, runs.size());
    EXPECT_EQ(row[2], (Cell{'z', PlainAttribute}));
    EXPECT_EQ(row[3], made.art.at(2, 4));
}

TEST_F(ArtCanvasTest, AnsiArtIsWrittenAnewWithEveryCellAndItsRecord) {
    Art art = patterned(80, 40);
    art.sauce = Sauce{.title = "Login screen", .author = "Someone", .group = "A group", .date = "19940101"};
    art.sauce->comments = {"first", "second"};
    testing::makeFile("login.ans", writeArtBytes(FileFormat::Ansi, art).bytes);
    load("login.ans");
    rig.type("z");
    save("login.ans");
    ArtRead read = readArtBytes(FileFormat::Ansi, contents("login.ans"));
    ASSERT_FALSE(read.error);
    art.at(1, 1) = {'z', PlainAttribute};
    EXPECT_EQ(read.art.width, 80);
    EXPECT_EQ(read.art.height, 40);
    EXPECT_EQ(read.art.cells, art.cells);
    ASSERT_TRUE(read.art.sauce);
    EXPECT_EQ(read.art.sauce->title, "Login screen");
    EXPECT_EQ(read.art.sauce->comments, art.sauce->comments);
    EXPECT_NE(read.art.sauce->date, "19940101");
}

// A small canvas is the art's size: the cursor wraps at its edges, a save
// keeps the size, and the view is blank beyond it.
TEST_F(ArtCanvasTest, SmallerArtIsACanvasOfItsSize) {
    const Art small = patterned(40, 10);
    testing::makeFile("small.bin", binFile(small));
    load("small.bin");
    EXPECT_EQ(rig.row(11), std::string(80, ' '));
    EXPECT_EQ(rig.row(1).substr(40), std::string(40, ' '));
    rig.keys("Down Down Down Down Down Down Down Down Down Down Down Down");  // past row 10: round to row 3
    expectCursor(3, 1);
    rig.keys("Left");  // back over the left edge: the last column of the row above
    expectCursor(2, 40);
    rig.type("xy");  // y wraps to the next row's first cell
    save("grown.bin");
    ArtRead read = readArtBytes(FileFormat::Bin, contents("grown.bin"));
    ASSERT_FALSE(read.error);
    EXPECT_EQ(read.art.width, 40);
    EXPECT_EQ(read.art.height, 10);
    EXPECT_EQ(read.art.at(2, 40), (Cell{'x', PlainAttribute}));
    EXPECT_EQ(read.art.at(3, 1), (Cell{'y', PlainAttribute}));
    EXPECT_EQ(read.art.at(10, 40), small.at(10, 40));
}

// Tall and wide art edited where no 80x24 screen reaches: typing up to the
// last cell, a row inserted near the bottom and taken back, a box whose
// corners are never in one view, a block larger than the view moved; each
// save, read back, holds exactly the cells meant.
TEST_F(ArtCanvasTest, ArtEditedAnywhereIsSavedAsMeant) {
    struct Case {
        const char* name;
        Art art;
        std::string file;
    };
    const Art tall = patterned(80, 500), wide = patterned(160, 100), odd = patterned(132, 60);
    const Case cases[] = {{"tall.ans", tall, writeArtBytes(FileFormat::Ansi, tall).bytes},
                          {"wide.bin", wide, binFile(wide)},
                          {"odd.xb", odd, xbinFile(odd)}};
    auto goTo = [this](int row, int column) {
        rig.keys("Alt+S Enter Enter Enter Enter");
        rig.type(std::to_string(row) + "," + std::to_string(column));
        rig.keys("Enter");
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::makeFile(c.name, c.file);
        load(c.name);
        const int w = c.art.width, h = c.art.height;
        Art meant = c.art;

        goTo(h, w - 2);
        rig.type("xyz");  // to the last cell
        for (int i = 0; i < 3; ++i) meant.at(h, w - 2 + i) = {static_cast<std::uint8_t>('x' + i), PlainAttribute};
        goTo(h - 3, 1);
        rig.keys("Alt+Ins");
        EXPECT_EQ(rig.editor.design.rowCells(h)[0], meant.at(h - 1, 1)) << "the last row fell off";
        rig.keys("Alt+z");

        goTo(h - 50, 3);
        rig.keys("Home");
        goTo(h - 5, w - 3);
        rig.keys("PgDn");
        for (int col = 3; col <= w - 3; ++col) meant.at(h - 50, col) = meant.at(h - 5, col) = {0xC4, PlainAttribute};
        for (int row = h - 50; row <= h - 5; ++row) meant.at(row, 3) = meant.at(row, w - 3) = {0xB3, PlainAttribute};
        meant.at(h - 50, 3) = {0xDA, PlainAttribute};
        meant.at(h - 50, w - 3) = {0xBF, PlainAttribute};
        meant.at(h - 5, 3) = {0xC0, PlainAttribute};
        meant.at(h - 5, w - 3) = {0xD9, PlainAttribute};

        // Rows 2-31, columns 1 to w-10, moved 2 down and 4 right; block mode
        // has no canvas box, so the arrows mark it.
        goTo(2, 1);
        rig.keys("Alt+B");
        for (int i = 0; i < 29; ++i) rig.keys("Down");
        for (int i = 0; i < w - 11; ++i) rig.keys("Right");
        rig.keys("m Right Right Right Right Down Down Enter");
        const Art before = meant;
        for (int row = 2; row <= 31; ++row)
            for (int col = 1; col <= w - 10; ++col) meant.at(row, col) = {' ', PlainAttribute};
        for (int row = 2; row <= 31; ++row)
            for (int col = 1; col <= w - 10; ++col) meant.at(row + 2, col + 4) = before.at(row, col);

        ASSERT_TRUE(rig.editor.design.canvas().art.cells == meant.cells) << "the design";
        for (const auto& [format, name] :
             {std::pair{FileFormat::Ansi, "saved.ans"}, std::pair{FileFormat::Bin, "saved.bin"},
              std::pair{FileFormat::XBin, "saved.xb"}}) {
            SCOPED_TRACE(name);
            save(name);
            ArtRead read = readArtBytes(format, contents(name));
            ASSERT_FALSE(read.error);
            EXPECT_EQ(read.art.width, w);
            EXPECT_EQ(read.art.height, h);
            EXPECT_TRUE(read.art.cells == meant.cells);
        }
    }
}

// A file_id.diz is as wide as its text, also when it is opened in the editor
// (as the converter and viewers read it), and a save keeps it so, the edge
// wrap going by that width.
TEST_F(ArtCanvasTest, ADescriptionFileIsACanvasAsWideAsItsText) {
    std::string text;
    for (int row = 1; row <= 10; ++row) text += std::string(43, static_cast<char>('a' + row)) + "|\r\n";
    for (const char* name : {"file_id.diz", "FILE_ID.DIZ"}) {
        SCOPED_TRACE(name);
        testing::makeFile(name, text);
        load(name);
        ASSERT_EQ(rig.editor.design.canvas().size(), (ArtSize{44, 10}));
        moveTo(4, 44);
        rig.type("xy");  // y wraps to the next row's first cell
        save(name);
        ArtRead read = readArtBytes(FileFormat::Ansi, contents(name), {.narrowToArt = true});
        ASSERT_FALSE(read.error);
        EXPECT_EQ(read.art.width, 44);
        EXPECT_EQ(read.art.height, 10);
        EXPECT_EQ(read.art.at(4, 44).character, 'x');
        EXPECT_EQ(read.art.at(5, 1).character, 'y');
        EXPECT_EQ(read.art.at(10, 44).character, '|');
    }
}

// A screen file holds 80 x 24: a larger canvas is refused, naming the formats
// that keep it, and nothing is written; a smaller one is padded, and said so.
TEST_F(ArtCanvasTest, AScreenFileRefusesALargerCanvasAndPadsASmallerOne) {
    Art plain = blankArt(80, 30);
    plain.at(30, 1) = {'e', PlainAttribute};
    testing::makeFile("tall.bin", binFile(plain));
    load("tall.bin");
    rig.type("a");
    save("tall.scr");
    EXPECT_TRUE(said("Too big for a screen file: use .ans, .bin or .xb"));
    EXPECT_TRUE(rig.editor.design.changedSinceSave);
    EXPECT_FALSE(std::filesystem::exists("tall.scr"));

    Art small = blankArt(30, 5);
    small.at(5, 30) = {'s', PlainAttribute};
    testing::makeFile("small.bin", binFile(small));
    load("small.bin");
    save("small.scr");
    EXPECT_TRUE(said("Padded with blanks to 80x24"));
    EXPECT_FALSE(rig.editor.design.changedSinceSave);
    const std::string bytes = contents("small.scr");
    ASSERT_EQ(bytes.size(), 24u * 82u);
    EXPECT_EQ(bytes.substr(std::size_t{4} * 82, 31), std::string(29, ' ') + "s ");
}

TEST_F(ArtCanvasTest, UndoOfTheLoadAndOfF9TakeTheCanvasAlong) {
    const Art tall = patterned(80, 50);
    testing::makeFile("tall.bin", binFile(tall));
    rig.type("mine");
    load("tall.bin");
    rig.keys("Alt+z");
    EXPECT_EQ(rig.editor.design.row(1).substr(0, 4), "mine");
    save("mine.bin");
    EXPECT_EQ(readArtBytes(FileFormat::Bin, contents("mine.bin")).art.height, 24);
    rig.keys("Alt+y");
    rig.keys("F9");
    EXPECT_EQ(rig.editor.design.canvas().source, CanvasSource::NewOrScreenFile);
    rig.keys("Alt+z");
    save("again.bin");
    ArtRead read = readArtBytes(FileFormat::Bin, contents("again.bin"));
    EXPECT_EQ(read.art.height, 50);
    EXPECT_EQ(read.art.cells, tall.cells);
}

}  // namespace
}  // namespace pcs
