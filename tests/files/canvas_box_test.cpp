// Alt+S: the canvas's size, its SAUCE names and a place to go to, each asked in
// the prompt box; a resize and a change of the names are each one undo step.
#include "files/canvas_box.h"

#include <gtest/gtest.h>

#include "files/file_menu_fixture.h"
#include "formats/art_files.h"
#include "support/file_fixtures.h"

namespace pcs {
namespace {

struct CanvasBoxTest : testing::FileMenuTest {
    // Alt+S and the answers, Enter after each; "" keeps what is shown.
    void answer(std::initializer_list<const char*> answers) {
        rig.keys("Alt+S");
        for (const char* text : answers) {
            rig.type(text);
            rig.keys("Enter");
        }
    }
    ArtSize size() const { return rig.editor.design.canvas().size(); }
};

TEST_F(CanvasBoxTest, AResizeGrowsWithBlanksAndIsOneUndoStep) {
    rig.type("kept");
    answer({"100x40", "", "", "", ""});
    EXPECT_EQ(size(), (ArtSize{100, 40}));
    EXPECT_EQ(rig.designRow(1).substr(0, 6), "kept  ");
    EXPECT_EQ(rig.editor.design.cell(40, 100), (Cell{' ', 0x07}));
    EXPECT_TRUE(rig.editor.design.changedSinceSave);
    rig.keys("Alt+z");
    EXPECT_EQ(size(), NewDesignSize);
    EXPECT_EQ(rig.designRow(1).substr(0, 4), "kept");
    rig.keys("Alt+y");
    EXPECT_EQ(size(), (ArtSize{100, 40}));
    rig.keys("F8");  // graphics mode has the key too
    answer({"50x20", "", "", "", ""});
    EXPECT_EQ(size(), (ArtSize{50, 20}));
}

TEST_F(CanvasBoxTest, AShrinkThatDropsCellsAsksFirstAndSaysHowMany) {
    rig.editor.design.setRow(10, "abc");
    answer({"80x5", "n", "", "", "", ""});  // the other questions follow
    EXPECT_TRUE(said("Drop 3 cells (Y/N):"));
    EXPECT_EQ(size(), NewDesignSize) << "no: nothing dropped";
    answer({"80x5", "y", "", "", "", ""});
    EXPECT_EQ(size(), (ArtSize{80, 5}));
    answer({"80x9", "", "", "", ""});  // only blanks beyond: asked nothing
    EXPECT_EQ(size(), (ArtSize{80, 9}));
}

TEST_F(CanvasBoxTest, ABadSizeIsAskedAgainNamingTheLimits) {
    for (const char* bad : {"0x5", "80x10001", "1001x1", "big", "-3x4"}) {
        SCOPED_TRACE(bad);
        messages.clear();
        answer({bad});
        EXPECT_TRUE(said("Size: 1x1 to 1000x10000"));
        rig.keys("Esc Enter");  // emptied: the box ends
        EXPECT_EQ(size(), NewDesignSize);
    }
}

// F1 at any question shows the box's help; Space asks the same question again,
// what was typed shown as its answer, and the box goes on.
TEST_F(CanvasBoxTest, F1ShowsTheHelpAndComesBackToTheQuestion) {
    rig.keys("Alt+S Enter");  // the size kept
    rig.keys("Esc");
    rig.type("Rose");
    rig.keys("F1");
    EXPECT_NE(rig.cells(2, 1, 80).find("Each question shows what is now"), std::string::npos);
    rig.keys("Space");
    EXPECT_NE(rig.cells(22, 1, 80).find("Title:Rose"), std::string::npos);
    rig.keys("Enter Enter Enter Enter");
    ASSERT_TRUE(rig.editor.design.canvas().art.sauce.has_value());
    EXPECT_EQ(rig.editor.design.canvas().art.sauce->title, "Rose");
    EXPECT_EQ(size(), NewDesignSize);
}

TEST_F(CanvasBoxTest, TheSauceNamesGoIntoTheSaveAndComeBackByUndo) {
    answer({"", "Login", "Someone", "A group", ""});
    save("named.ans");
    ArtRead read = readArtBytes(FileFormat::Ansi, testing::contents("named.ans"));
    ASSERT_TRUE(read.art.sauce);
    EXPECT_EQ(read.art.sauce->title, "Login");
    EXPECT_EQ(read.art.sauce->author, "Someone");
    EXPECT_EQ(read.art.sauce->group, "A group");
    rig.keys("Alt+z");
    EXPECT_FALSE(rig.editor.design.canvas().art.sauce);
}

TEST_F(CanvasBoxTest, GoToPutsTheCursorOnACellOfTheCanvas) {
    answer({"200x100", "", "", "", "90,150"});
    EXPECT_EQ(rig.cursor(), std::make_pair(90, 150));
    answer({"", "", "", "", "101,1"});  // off the canvas: asked again
    EXPECT_TRUE(said("Row 1-100, col 1-200"));
    rig.keys("Esc Enter");
    EXPECT_EQ(rig.cursor(), std::make_pair(90, 150));
}

// The terminal's title names the design, its size and the cursor's place, and
// follows a resize and a move.
TEST_F(CanvasBoxTest, TheWindowTitleSaysTheNameTheSizeAndThePlace) {
    rig.editor.files.CurrentFileName = "login.ans";
    answer({"100x40", "", "", "", ""});
    ASSERT_FALSE(rig.platform.titles().empty());
    EXPECT_EQ(rig.platform.titles().back(), "login.ans - panelcraftsmith - 100x40 - Row 1 Col 1");
    rig.keys("Alt+z");
    EXPECT_EQ(rig.platform.titles().back(), "login.ans - panelcraftsmith - 80x24 - Row 1 Col 1");
    rig.keys("Down Right Right");
    EXPECT_EQ(rig.platform.titles().back(), "login.ans - panelcraftsmith - 80x24 - Row 2 Col 3");
}

}  // namespace
}  // namespace pcs
