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

TEST_F(GraphicsModeTest, F8ShowsSetOneOnTheLabelsAndTouchesNothingElse) {
    rig.type("abc");
    placeCursor(3, 7);
    rig.keys("F8");
    EXPECT_TRUE(inGraphics());
    EXPECT_EQ(labels(), SetOneLabels);
    EXPECT_TRUE(rig.editor.screen.labelsShown());
    EXPECT_EQ(rig.row(25), "1  ┌    2  ┐    3  └    4  ┘    5  ─    6  │    7  ├    8  ┤    9  ┴    10  ┬   ");
    expectRow(1, rowWith(1, "abc"));
    expectRow(3, BlankRow);
    expectCursor(3, 7);
}

TEST_F(GraphicsModeTest, FunctionKeysTypeTheCharactersOfTheChosenSet) {
    struct Case {
        const char* keys;
        const char* typed;  // UTF-8 glyph of the code page 437 byte
    };
    const Case cases[] = {
        {"F1", "┌"},        {"F10", "┬"},       {"Alt+2 F8", "╣"}, {"Alt+3 F5", "═"}, {"Alt+4 F5", "─"},
        {"Alt+4 F6", "║"},  {"Alt+5 F6", "♫"},  {"Alt+5 F9", "☼"}, {"Alt+6 F4", "█"}, {"Alt+7 F1", "«"},
        {"Alt+8 F10", "≈"}, {"Alt+1 F7", "├"},
    };
    rig.keys("F8");
    int column = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        rig.keys(c.keys);
        EXPECT_TRUE(inGraphics());  // F8 is a character key here
        EXPECT_EQ(cp437ToUtf8(rig.editor.design.row(1).substr(column - 1, 1)), c.typed);
        EXPECT_EQ(cp437ToUtf8(std::string(1, static_cast<char>(rig.editor.screen.display().at(1, column).character))),
                  c.typed);
        ++column;
        expectCursor(1, column);
    }
    EXPECT_EQ(rig.editor.design.row(1)[6], '\x0e');  // Alt+5 F6 stores the control code itself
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
    rig.keys("F8 Alt+6");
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

TEST_F(GraphicsModeTest, BoxesAndCursorKeysWorkAndTheModeGoesOn) {
    moveTo(2, 2);
    rig.keys("F8");
    drawSmallSingleBox();
    rig.keys("Alt+2 F5");
    EXPECT_EQ(rig.designRow(4), rowWith(2, "└──═"));
    EXPECT_EQ(labels()[0], "  ╔  ");
}

// Space ends the page and is not typed. F5 comes after the page has gone: pressed
// while it is up, the traps are off and it would reach the buffer as a plain key.
TEST_F(GraphicsModeTest, AfterTheHelpPageTheKeysStillTypeTheCurrentSet) {
    rig.keys("F8 Alt+3 Alt+H");
    rig.keys("Space");
    rig.keys("F5");
    EXPECT_TRUE(inGraphics());
    EXPECT_EQ(labels()[4], "  ═  ");
    expectRow(1, rowWith(1, "═"));
    expectCursor(1, 2);
}

}  // namespace
}  // namespace pcs
