#include "graphics/graphics_mode.h"

#include <gtest/gtest.h>

#include "graphics/mode_test.h"

namespace pcs {
namespace {

using testing::BlankRow;
using testing::rowWith;

using testing::MainLabelStrings;

struct GraphicsModeTest : testing::ModeTest {
    bool inGraphics() const { return inGraphicsMode(rig.editor.graphics); }
};

const std::vector<std::string> SetOneLabels = {"  ┌  ", "  ┐  ", "  └  ", "  ┘  ", "  ─  ",
                                               "  │  ", "  ├  ", "  ┤  ", "  ┴  ", "  ┬  "};

// The glyphs each set types are a screen case (tests/screens/graphics); what is
// stored for a set's control code is the code itself.
TEST_F(GraphicsModeTest, ASetsControlCodeIsStoredAsItIs) {
    rig.keys("F8 Alt+5 F6");
    EXPECT_TRUE(inGraphics());
    EXPECT_EQ(rig.editor.design.row(1)[0], '\x0e');
    expectCursor(1, 2);
}

TEST_F(GraphicsModeTest, AltDigitRelabelsAndAKeyAtTheLastCellWraps) {
    rig.keys("F8 Alt+2");
    EXPECT_EQ(labels()[0], "  ╔  ");
    EXPECT_EQ(labels()[9], "  ╦  ");
    EXPECT_EQ(rig.editor.design.PenChar, "");
    expectCursor(1, 1);
    rig.keys("Alt+1");
    moveTo(24, 80);
    rig.keys("F1");
    EXPECT_EQ(rig.designRow(24).substr(rig.designRow(24).size() - 3), "┌");
    expectCursor(1, 1);
}

TEST_F(GraphicsModeTest, EscLeavesWithTheMainLabelsAndWritesNothing) {
    rig.keys("F8 Alt+6 Alt+]");  // the extended code 27 is not Esc
    EXPECT_TRUE(inGraphics());
    placeCursor(4, 9);
    rig.keys("Esc");
    EXPECT_FALSE(inGraphics());
    EXPECT_EQ(labels(), MainLabelStrings);
    for (int r = 1; r <= 24; ++r) EXPECT_EQ(rig.designRow(r), BlankRow);
    expectCursor(4, 9);
    for (int trap = 23; trap <= 25; ++trap) EXPECT_EQ(rig.editor.keyboard.state(trap), TrapState::Off);
    rig.keys("Esc");  // a typed character again in text mode
    EXPECT_EQ(rig.editor.design.row(4)[8], '\x1b');
}

TEST_F(GraphicsModeTest, EveryEntryStartsWithSetOne) {
    rig.keys("F8 Alt+6 Esc F8");
    EXPECT_EQ(labels(), SetOneLabels);
    rig.keys("Esc Alt+3 Alt+5 F8");  // Alt+digits are not bound in text mode
    EXPECT_EQ(labels(), SetOneLabels);
    for (int r = 1; r <= 24; ++r) EXPECT_EQ(rig.designRow(r), BlankRow);
    expectCursor(1, 1);
}

TEST_F(GraphicsModeTest, TheEraseKeysAreTypedAndAltHomeIsIgnored) {
    rig.keys("F8 a Ctrl+W Ctrl+Z Ctrl+A Ctrl+S Alt+Home");
    EXPECT_EQ(rig.editor.design.row(1).substr(0, 6), std::string("a\x17\x1a\x01\x13 "));
    EXPECT_EQ(rig.editor.boxes.PendingBoxType, 0);
    expectCursor(1, 6);
}

TEST_F(GraphicsModeTest, RowCommandsMoveToTheirOwnTraps) {
    rig.type("ab");
    moveTo(2, 1);
    rig.type("cd");
    moveTo(1, 1);
    rig.keys("F8 Ctrl+C");
    expectRow(1, rowWith(40, "ab"));
    rig.keys("Alt+Del");
    expectRow(1, rowWith(1, "cd"));
    rig.keys("Alt+Ins");
    expectRow(1, BlankRow);
    expectRow(2, rowWith(1, "cd"));
    EXPECT_TRUE(inGraphics());
    EXPECT_EQ(labels(), SetOneLabels);
}

}  // namespace
}  // namespace pcs
