#include "commands/line_draw.h"

#include <gtest/gtest.h>

#include "graphics/mode_test.h"

namespace pcs {
namespace {

using testing::BlankRow;
using testing::rowWith;

using testing::MainLabelStrings;

// What the pen draws is in the screen cases (tests/screens/line_draw); here the
// mode's state: labels, traps, discarded keys, the way out.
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
