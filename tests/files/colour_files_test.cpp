// Designs in colour through the file menu: .ans, .utf8.ans, .bin and .xb saved and loaded
// back cell for cell, every other name the screen file as before, and what the
// prompt box says when a format cannot hold a design or a file is refused.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "disk/screen_file.h"
#include "files/design_files.h"
#include "files/emergency_save.h"
#include "files/file_menu_fixture.h"
#include "formats/art_files.h"
#include "formats/sauce.h"
#include "model/design_art.h"
#include "support/file_fixtures.h"

namespace pcs {
namespace {

using testing::contents;

struct ColourFilesTest : testing::FileMenuTest {
    // Colours of every kind: foregrounds, backgrounds, bit 7, a blank on a colour.
    void paintColours() {
        Design& d = rig.editor.design;
        for (int r = 1; r <= NewDesignSize.height; ++r) {
            std::vector<Cell> cells;
            cells.reserve(20);
            for (int c = 0; c < 20; ++c)
                cells.push_back({static_cast<std::uint8_t>(c % 3 == 0 ? ' ' : 'A' + c),
                                 static_cast<std::uint8_t>((r * 37 + c * 11) % 256)});
            d.storeCells(r, 1 + (r % 5), cells);
        }
    }
};

TEST_F(ColourFilesTest, EachArtFormatGivesBackEveryCellAndTheIceSetting) {
    const char* names[] = {"menu.ans", "menu.bin",      "menu.xb",        "menu.utf8.ans",
                           "LOUD.ANS", "LOUD.UTF8.ANS", "plain-sauce.BIN"};
    for (const char* name : names) {
        for (bool ice : {false, true}) {
            SCOPED_TRACE(std::string(name) + (ice ? " iCE" : ""));
            rig.keys("F9");
            paintColours();
            rig.editor.design.setIceColours(ice);
            const Art drawn = rig.editor.design.canvas().art;
            save(name);
            EXPECT_FALSE(rig.editor.design.changedSinceSave);
            rig.keys("F9");
            load(name);
            EXPECT_EQ(rig.editor.design.canvas().art.cells, drawn.cells);
            EXPECT_EQ(rig.editor.design.iceColours(), ice);
            EXPECT_FALSE(rig.editor.design.changedSinceSave);
            EXPECT_EQ(rig.editor.screen.display().at(3, 5), drawn.at(3, 5)) << "shown in its colours";
        }
    }
}

TEST_F(ColourFilesTest, ADesignIn07hIsTheScreenFileOfBeforeUnderEveryOtherName) {
    rig.type("Plain text, box: ");
    rig.keys("F8 F1 F2 Esc");
    const std::string screenFile = writeScreenFile(rig.designBytes());
    for (const char* name : {"plain.scr", "plain", "plain.txt", "plain.html", "plain.png"}) {
        SCOPED_TRACE(name);
        save(name);
        EXPECT_EQ(contents(name), screenFile);
        EXPECT_FALSE(rig.editor.design.changedSinceSave);
    }
    EXPECT_FALSE(said("Saved without colours: use .ans, .bin or .xb"));
    save("plain.utf8.ans");  // UTF-8 for a terminal, every cell painted light grey on black
    std::string expected;
    for (int row = 1; row <= NewDesignSize.height; ++row)
        expected += "\x1B[0;37;40m" +
                    (row == 1 ? "Plain text, box: \u250C\u2510" + std::string(61, ' ') : std::string(80, ' ')) +
                    "\x1B[0m\r\n";
    EXPECT_EQ(contents("plain.utf8.ans"), expected);
    load("plain.utf8.ans");
    EXPECT_EQ(writeScreenFile(rig.designBytes()), screenFile);
}

TEST_F(ColourFilesTest, AColouredDesignSavedAsAScreenFileIsWrittenAndStillCountsAsChanged) {
    rig.editor.design.currentAttribute = 0x1E;
    rig.type("blue");
    const double before = rig.platform.now();
    save("menu.scr");
    EXPECT_LE(rig.platform.now() - before, 3.5) << "one pause for the whole message";
    EXPECT_EQ(contents("menu.scr").substr(0, 6), "blue  ");
    EXPECT_TRUE(said("Saved without colours: use .ans, .bin or .xb"));
    EXPECT_TRUE(rig.editor.design.changedSinceSave);
}

// Only XBin holds a font and a palette: under any other name the save says they
// are not in the file, and the design still counts as changed.
TEST_F(ColourFilesTest, AnXBinsFontAndPaletteAreSaidToBeLeftOutByEveryOtherFormat) {
    struct Case {
        const char* name;
        bool font, palette;
        const char* message;  // empty: all of it kept
    };
    const Case cases[] = {
        {"fonted.bin", true, true, "Saved without font, palette: use .xb"},
        {"fonted.ans", true, false, "Saved without font: use .xb"},
        {"fonted.utf8.ans", false, true, "Saved without palette: use .xb"},
        {"fonted.scr", true, true, "Saved without colours, font, palette: use .xb"},
        {"fonted.xb", true, true, ""},
        {"plain.bin", false, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Art art = blankArt(80, 24);
        art.at(2, 2) = {'p', 0x1E};
        if (c.font) art.font = ArtFont{.bitmaps = std::vector<std::uint8_t>(std::size_t{256} * 16, 0x3C)};
        if (c.palette) art.palette = ArtPalette{};
        testing::makeFile("source.xb", writeArtBytes(FileFormat::XBin, art).bytes);
        load("source.xb");
        rig.type("x");
        messages.clear();
        save(c.name);
        const bool allKept = std::string_view(c.message).empty();
        EXPECT_EQ(rig.editor.design.changedSinceSave, !allKept);
        const bool saidSomethingLeftOut = std::any_of(
            messages.begin(), messages.end(), [](const std::string& m) { return m.starts_with("Saved without"); });
        EXPECT_EQ(saidSomethingLeftOut, !allKept);
        if (!allKept) {
            EXPECT_TRUE(said(c.message)) << (messages.empty() ? "" : messages.back());
        }
    }
}

TEST_F(ColourFilesTest, AByteAnsiCannotCarryWritesNothingAndSaysWhere) {
    rig.editor.design.CursorRow = 3;
    rig.editor.design.CursorCol = 7;
    rig.keys("Esc");  // typed in the main mode: the ESC glyph, 1Bh
    save("menu.ans");
    EXPECT_FALSE(std::filesystem::exists("menu.ans"));
    EXPECT_TRUE(said("Row 3 col 7: use .bin or .xb"));
    EXPECT_TRUE(rig.editor.design.changedSinceSave);
    save("menu.bin");
    EXPECT_EQ(contents("menu.bin").substr(std::size_t{2} * (2 * 80 + 6), 2), "\x1b\x07");
}

// A refused file is no design: the name stays the design's own, so that the
// next save cannot replace the file that was not read.
TEST_F(ColourFilesTest, RefusedFilesSayWhyAndLeaveTheDesignAndItsNameAsTheyWere) {
    struct Case {
        const char* name;
        std::string bytes;
        const char* message;
    };
    Sauce tooWide{.dataType = SauceBinaryTextData, .fileType = 0, .tinfo1 = 65535};
    const Case cases[] = {
        {"nomagic.xb", std::string(3851, 'x'), "Refused: no XBin header"},
        {"short.xb", std::string("XBIN\x1a\x50\x00\x18\x00\x10\x00", 11) + "ab", "Refused: bad XBin file"},
        {"ragged.bin", std::string(161, 'x'), "Refused: not whole BIN rows"},
        {"odd.bin", std::string(481, 'x'), "Refused: not whole BIN rows"},
        {"empty.bin", "", "Refused: not whole BIN rows"},
        {"wide.bin", std::string(160, 'x') + sauceBlock(tooWide, 160), "Refused: past 1000x10000"},
        // Past the largest canvas, the limits named.
        {"wide.xb", std::string("XBIN\x1a\xe9\x03\x02\x00\x10\x00", 11) + std::string(4004, 'x'),
         "Refused: past 1000x10000"},
        {"tall.ans", std::string(10001, '\n') + "x", "Refused: past 1000x10000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::makeFile(c.name, c.bytes);
        rig.keys("F9");
        rig.type("kept");
        rig.editor.files.CurrentFileName = "mine.scr";
        const Art before = rig.editor.design.canvas().art;
        messages.clear();
        load(c.name);
        EXPECT_TRUE(said(c.message)) << (messages.empty() ? "" : messages.back());
        EXPECT_EQ(rig.editor.design.canvas().art.cells, before.cells);
        EXPECT_TRUE(rig.editor.design.changedSinceSave);
        EXPECT_EQ(rig.editor.files.CurrentFileName, "mine.scr");
        rig.keys("F2 F2 Enter");
        EXPECT_EQ(contents(c.name), c.bytes);
    }
}

TEST_F(ColourFilesTest, AFileTooLargeToBeADesignLeavesTheNameAsItWas) {
    testing::makeFile("huge.xb", "XBIN\x1A");
    std::filesystem::resize_file("huge.xb", std::uintmax_t{33} * 1024 * 1024);  // sparse: no disk taken
    rig.editor.files.CurrentFileName = "mine.scr";
    rig.type("kept");
    load("huge.xb");
    EXPECT_TRUE(said("Cannot read: too large"));
    EXPECT_EQ(rig.editor.files.CurrentFileName, "mine.scr");
    rig.keys("F2 F2 Enter");
    EXPECT_EQ(std::filesystem::file_size("huge.xb"), std::uintmax_t{33} * 1024 * 1024);
}

TEST_F(ColourFilesTest, AFileInTheScreenFileLayoutLoadsAsOneWhateverItsName) {
    ScreenFileRows rows;
    for (std::string& row : rows) row.assign(80, '.');
    rows[4].replace(0, 9, "row five!");
    testing::makeFile("old.bin", writeScreenFile(rows));
    load("old.bin");
    EXPECT_EQ(rig.editor.design.row(5).substr(0, 9), "row five!");
    EXPECT_FALSE(rig.editor.design.hasColour());
}

// The emergency copy of a design in colour is XBin under the name NAME.save:
// it loads as the design was, and a save under that name keeps it XBin.
TEST_F(ColourFilesTest, TheEmergencyCopyLoadsAsTheDesignAndIsSavedBackInItsFormat) {
    Art tall = blankArt(80, 200);
    tall.at(1, 1) = {'c', 0x1E};
    tall.at(200, 80) = {'e', 0x4F};
    testing::makeFile("tall.xb", writeArtBytes(FileFormat::XBin, tall).bytes);
    load("tall.xb");
    rig.type("k");
    EmergencySave emergency;
    emergency.refresh(rig.editor);
    ASSERT_STREQ(emergency.writeNow(), "tall.xb.save");
    const Art kept = designArt(rig.editor.design, "");

    rig.keys("F9");
    messages.clear();
    load("tall.xb.save");
    EXPECT_EQ(designArt(rig.editor.design, "").cells, kept.cells);
    EXPECT_EQ(rig.editor.design.canvas().size(), (ArtSize{kept.width, kept.height}));
    rig.type("j");
    save("tall.xb.save");
    EXPECT_FALSE(rig.editor.design.changedSinceSave);
    ArtRead saved = readArtBytes(FileFormat::XBin, contents("tall.xb.save"));
    ASSERT_FALSE(saved.error) << saved.error->message;
    EXPECT_EQ(saved.art.height, 200);
    EXPECT_EQ(saved.art.cells, designArt(rig.editor.design, "").cells);
    EXPECT_EQ(saved.art.at(1, 1).character, 'j');
    EXPECT_EQ(saved.art.at(200, 80), (Cell{'e', 0x4F}));
}

// Rows of 80 bytes and CR LF, but UTF-8 (each ░ is three bytes): UTF-8 ANSI.
TEST_F(ColourFilesTest, Utf8AnsiInTheScreenFileLayoutIsWhatItsNameSays) {
    Art art = blankArt(80, 24);
    for (int column = 1; column <= 80; ++column) art.at(1, column).character = 'x';
    for (int row = 2; row <= 24; ++row) {
        for (int column = 1; column <= 77; ++column) art.at(row, column).character = 'a';
        art.at(row, 78).character = 0xB0;
    }
    // As UTF-8 ANSI was written before its rows were painted whole.
    std::string bytes = std::string(80, 'x') + "\r\n";
    for (int row = 2; row <= 24; ++row) bytes += std::string(77, 'a') + "\u2591\r\n";
    ASSERT_TRUE(isInWritersLayout(bytes));
    testing::makeFile("layout.utf8.ans", bytes);
    load("layout.utf8.ans");
    const Art loaded = rig.editor.design.canvas().art;
    EXPECT_TRUE(std::equal(loaded.cells.begin(), loaded.cells.end(), art.cells.begin(), art.cells.end()));
}

TEST_F(ColourFilesTest, TheSauceRecordKeepsItsNamesAndTakesTheDateOfTheSave) {
    Art art = blankArt(80, 24);
    art.at(1, 1) = {'S', 0x4E};
    art.sauce = Sauce{.title = "Login screen", .author = "Someone", .group = "A group", .date = "19940101"};
    for (const char* name : {"signed.ans", "signed.bin", "signed.xb"}) {
        SCOPED_TRACE(name);
        FileFormat format = designFileFormat(name);
        testing::makeFile(name, writeArtBytes(format, art).bytes);
        load(name);
        EXPECT_EQ(rig.editor.design.cell(1, 1), (Cell{'S', 0x4E}));
        save(name);
        std::optional<Sauce> sauce = splitSauce(contents(name)).sauce;
        ASSERT_TRUE(sauce);
        EXPECT_EQ(sauce->title, "Login screen");
        EXPECT_EQ(sauce->author, "Someone");
        EXPECT_EQ(sauce->group, "A group");
        EXPECT_NE(sauce->date, "19940101");
        EXPECT_EQ(sauce->date.size(), 8u);
    }
}

}  // namespace
}  // namespace pcs
