#include "commands/line_draw.h"

#include <gtest/gtest.h>

#include "graphics/mode_test.h"

namespace pcs {
namespace {

using testing::BlankRow;
using testing::repeated;
using testing::rowWith;

using testing::MainLabelStrings;

struct LineDrawTest : testing::ModeTest {
    // Into the mode at (row, col), pen down.
    void startDrawing(int row, int col) {
        moveTo(row, col);
        rig.keys("F6 F3");
    }
    void expectDesignBlank() {
        for (int r = 1; r <= 24; ++r) EXPECT_EQ(rig.designRow(r), BlankRow) << "row " << r;
    }
};


TEST_F(LineDrawTest, LabelsNameWhatTheTogglesWillDo) {
    rig.keys("F6");
    EXPECT_EQ(labels(), (std::vector<std::string>{"Help", "Dbl", "P-Dn", "Redraw", "Xing", "", "", "", "", "Main"}));
    for (int trap = 6; trap <= 9; ++trap) EXPECT_EQ(rig.editor.keyboard.state(trap), TrapState::Off);
    rig.keys("F3 F2");
    EXPECT_EQ(labels()[1], "Sngl");
    EXPECT_EQ(labels()[2], "P-Up");
    rig.keys("F3 F2");
    EXPECT_EQ(labels()[1], "Dbl");
    EXPECT_EQ(labels()[2], "P-Dn");
    expectDesignBlank();
}

TEST_F(LineDrawTest, PenUpArrowsOnlyMoveTheCursor) {
    moveTo(10, 10);
    rig.keys("F6 Right Right Down Left Up Up");
    expectDesignBlank();
    expectCursor(9, 11);
}

TEST_F(LineDrawTest, ATurnPutsItsCornerOnTheCellWhereTheDirectionChanged) {
    startDrawing(10, 10);
    rig.keys("Right Right Right Down Down");
    expectRow(10, rowWith(10, "───┐"));
    expectRow(11, rowWith(13, "│"));
    expectRow(12, BlankRow);  // the cell under the cursor stays as it was
    expectCursor(12, 13);
}

TEST_F(LineDrawTest, ARectangleClosesWithItsFourthCorner) {
    startDrawing(5, 5);
    rig.keys("Right Right Right Right Down Down Down Left Left Left Left Up Up Up");
    expectRow(5, rowWith(5, "────┐"));
    expectRow(6, rowWith(5, "│   │"));
    expectRow(7, rowWith(5, "│   │"));
    expectRow(8, rowWith(5, "└───┘"));
    expectCursor(5, 5);
    rig.keys("Right");
    expectRow(5, rowWith(5, "┌───┐"));
    expectCursor(5, 6);
}

TEST_F(LineDrawTest, StraightPiecesWhereNoCornerBelongs) {
    struct Case {
        const char* name;
        const char* keys;  // after the pen went down at (10, 10)
        std::string row10;
    };
    const Case cases[] = {
        {"back the way it came", "Right Left", rowWith(10, "──")},
        {"pen lifted and put down between moves", "Right F3 F3 Down", rowWith(10, "─│")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::EditorRig fresh;
        fresh.editor.design.CursorRow = 10;
        fresh.editor.design.CursorCol = 10;
        fresh.keys("F6 F3");
        fresh.keys(c.keys);
        EXPECT_EQ(fresh.designRow(10), c.row10);
    }
}

TEST_F(LineDrawTest, ALineWrapsByTheStepRulesWithoutACorner) {
    startDrawing(10, 79);
    rig.keys("Right Right Right");
    expectRow(10, rowWith(79, "──"));
    expectRow(11, rowWith(1, "─"));
    expectCursor(11, 2);
}

TEST_F(LineDrawTest, SwitchingToDoubleMidLineDrawsTheRestDouble) {
    startDrawing(3, 3);
    rig.keys("Right Right F2 Right Right Down Down F2 Down Left");
    expectRow(3, rowWith(3, "──══╗"));
    expectRow(4, rowWith(7, "║"));
    expectRow(5, rowWith(7, "│"));
    expectRow(6, rowWith(7, "┘"));
    expectCursor(6, 6);
}

TEST_F(LineDrawTest, TypedKeysAreDiscarded) {
    placeCursor(4, 4);
    rig.keys("F6 a Z 1 Enter Tab Backspace Esc Space F7 F8 F9");
    rig.type("\"!");
    expectDesignBlank();
    expectCursor(4, 4);
    EXPECT_EQ(rig.editor.graphics.GraphicsToggleLabel, "GRPH");
    EXPECT_TRUE(rig.editor.keyboard.bufferEmpty());
    rig.keys("F6");  // F6 is off in the mode: no second mode inside the first
    rig.keys("F10");
    EXPECT_EQ(labels(), MainLabelStrings);
}

TEST_F(LineDrawTest, F1ShowsHelpAndF6ToF9StayOffAfterIt) {
    rig.keys("F6 F1 Space F6 F7 F8 F9");
    EXPECT_EQ(labels(), (std::vector<std::string>{"Help", "Dbl", "P-Dn", "Redraw", "Xing", "", "", "", "", "Main"}));
    rig.keys("F3 Right");
    EXPECT_EQ(rig.designRow(1), rowWith(1, "─"));
}

TEST_F(LineDrawTest, APenMoveOverwritesAJunctionPutOnTheCellItLeaves) {
    startDrawing(8, 8);
    rig.keys("F5 x");
    expectRow(8, rowWith(8, "┼"));
    rig.keys("Right");
    expectRow(8, rowWith(8, "─"));
}

TEST_F(LineDrawTest, ABoxInTheModeLeavesTheLineCharactersAlone) {
    moveTo(2, 2);
    rig.keys("F6");
    drawSmallSingleBox();
    rig.keys("F2 F2 F3 Right Right");
    expectRow(4, rowWith(2, "└────"));
    rig.keys("Ctrl+Home Down Right Right PgDn");  // a double box, then the pen again
    expectRow(4, rowWith(2, "└────╔═╗"));
    expectRow(5, rowWith(7, "╚═╝"));
    rig.keys("Right");
    expectRow(5, rowWith(7, "╚═─"));
}

TEST_F(LineDrawTest, EditKeysOfTheModeWork) {
    rig.type("abcdef");
    moveTo(1, 2);
    rig.keys("F6 Del");
    expectRow(1, rowWith(1, "acdef"));
    rig.keys("Ins");
    expectRow(1, rowWith(1, "a cdef"));
    rig.keys("Right Right Ctrl+S Ctrl+A Ctrl+A");
    expectRow(1, rowWith(1, "a    f"));
    rig.keys("Alt+R");
    EXPECT_NE(rig.row(1), rig.designRow(1));  // the ruler is over row 1
    rig.keys("F4");
    EXPECT_EQ(rig.row(1), rig.designRow(1));
}

TEST_F(LineDrawTest, F10GoesBackToTheMainModeAndTheNextEntryStartsAfresh) {
    startDrawing(6, 6);
    rig.keys("F2 Right Alt+R F10");
    EXPECT_EQ(labels(), MainLabelStrings);
    expectRow(6, rowWith(6, "═"));  // the ruler is gone
    expectCursor(6, 7);
    rig.type("ok");
    expectRow(6, rowWith(6, "═ok"));
    rig.keys("F6");
    EXPECT_FALSE(rig.editor.lineDraw.PenIsDown);
    EXPECT_FALSE(rig.editor.lineDraw.DoubleLines);
    rig.keys("F3 Right");
    expectRow(6, rowWith(6, "═ok─"));
}

}  // namespace
}  // namespace pcs
