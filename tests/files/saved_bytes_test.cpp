// The bytes of a save in every format the editor writes, for designs of each
// kind a SAUCE record is made for: a new design signed in the canvas box, art
// read without a record (iCE colours, a palette and a font), and a compressed
// XBin read with a record and comments, one row of it edited. The files in
// saved/ were written by the editor before its writers took the design's cells
// in place of a copy of them, dated 4 January 2027; a refused save is its
// message there. A save is written as it is made: a refusal must still leave
// the old file, and nothing beside it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "files/design_files.h"
#include "files/file_menu_fixture.h"
#include "formats/art_files.h"
#include "formats/sauce.h"
#include "model/design_art.h"
#include "support/compressed_xbin.h"
#include "support/file_fixtures.h"

namespace pcs {
namespace {

using testing::contents;

const std::filesystem::path Saved = PCS_SAVED_DIR;
constexpr const char* SaveDate = "20270104";

// Endings the file menu saves by, and what ANSI is to each.
struct Ending {
    const char* name;
    AnsiFile file;
};
constexpr Ending Endings[] = {
    {"ans", AnsiFile::Art}, {"nfo", AnsiFile::PlainText}, {"utf8.ans", AnsiFile::Art},
    {"bin", AnsiFile::Art}, {"xb", AnsiFile::Art},        {"scr", AnsiFile::Art},
};

struct SavedBytesTest : testing::FileMenuTest {
    void paintColours(int rows, int columns) {
        Design& d = rig.editor.design;
        for (int r = 1; r <= rows; ++r) {
            std::vector<Cell> cells;
            for (int c = 1; c <= columns; c += 3)
                cells.push_back({static_cast<std::uint8_t>('A' + (r + c) % 26),
                                 static_cast<std::uint8_t>((r * 37 + c * 11) % 256)});
            d.storeCells(r, 1 + r % 7, cells);
        }
    }

    void expectSaved(const std::string& design) {
        for (const Ending& ending : Endings) {
            SCOPED_TRACE(design + "." + ending.name);
            const std::string name = std::string("x.") + ending.name;
            DesignBytes file = designFileBytes(rig.editor.design, designFileFormat(name), SaveDate, ending.file);
            const std::string made = file.refusal ? "refused: " + *file.refusal : file.bytes;
            EXPECT_TRUE(made == contents(Saved / (design + "." + ending.name))) << "the bytes differ";
        }
        // The program export (every answer empty) and the BBS screen, through F4.
        rig.keys("F4 Enter Enter Enter Enter Enter Enter Enter");
        rig.type("program.txt");
        rig.keys("Enter F4 b Enter");
        rig.type("bbs.txt");
        rig.keys("Enter");
        for (const char* exported : {"program.txt", "bbs.txt"}) {
            SCOPED_TRACE(design + "-" + exported);
            EXPECT_TRUE(contents(exported) == contents(Saved / (design + "-" + exported))) << "the bytes differ";
        }
    }
};

TEST_F(SavedBytesTest, ANewDesignSignedInTheCanvasBox) {
    paintColours(24, 80);
    rig.editor.design.setSauceNames("A title", "An author", "A group");
    expectSaved("signed");
}

TEST_F(SavedBytesTest, ArtReadWithoutARecord) {
    Art art = blankArt(100, 30);
    art.iceColours = true;
    art.palette = ArtPalette{};
    for (std::size_t i = 0; i < art.palette->size(); ++i) (*art.palette)[i] = static_cast<std::uint8_t>(i % 64);
    art.font = ArtFont{.bitmaps = std::vector<std::uint8_t>(std::size_t{256} * 16, 0x3C)};
    takeArt(rig.editor.design, art, "", "art.xb");
    paintColours(30, 100);
    expectSaved("unsigned");
}

TEST_F(SavedBytesTest, ACompressedXBinReadWithARecord) {
    testing::CompressedXBin xbin = testing::compressedXBin(6);
    Sauce sauce{.title = "Runs",
                .author = "Tester",
                .group = "Panel",
                .date = "19960229",
                .comments = {"A comment line", "Another"},
                .dataType = SauceXBinData,
                .fileType = 0};
    ArtRead read = readArtBytes(FileFormat::XBin,
                                xbin.bytes + sauceBlock(sauce, static_cast<std::uint32_t>(xbin.bytes.size())));
    ASSERT_FALSE(read.error);
    ASSERT_TRUE(read.art.compression && read.art.sauce);
    takeArt(rig.editor.design, read.art, "", "runs.xb");
    rig.editor.design.storeCells(3, 5, std::vector<Cell>{{'e', 0x1F}, {'d', 0x2E}});
    expectSaved("compressed");
}

TEST_F(SavedBytesTest, ARefusedSaveLeavesTheOldFileAndNoOtherFile) {
    testing::makeFile("menu.ans", "the old bytes");
    rig.editor.design.CursorRow = 3;
    rig.editor.design.CursorCol = 7;
    rig.keys("Esc");  // typed in the main mode: the ESC glyph, 1Bh, which ANSI cannot hold
    save("menu.ans");
    EXPECT_TRUE(said("Row 3 col 7: use .bin or .xb"));
    EXPECT_EQ(contents("menu.ans"), "the old bytes");
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(rig.directory()))
        names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"menu.ans"});
    EXPECT_TRUE(rig.editor.design.changedSinceSave);
}

}  // namespace
}  // namespace pcs
