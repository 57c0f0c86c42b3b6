/*
 * Presses keys in a rigged editor to draw boxes from two corners: a first key stores a mark and
 * box type, and PgDn takes the cursor's cell as the opposite corner. Each test places the cursor
 * straight in the design, sends keys, then compares design rows, display rows, cursor and bell
 * count. The mark lives in the editor between key presses, so the order of mark, move and PgDn
 * matters within a test.
 */
#include "commands/boxes.h"

#include <gtest/gtest.h>

#include "command_test.h"

namespace pcs {
namespace {

using testing::BlankRow;
using testing::repeated;
using testing::rowWith;

// Box shapes as drawn are screen cases (tests/screens/boxes); here the marks, the
// refusals and the bells.
struct BoxesTest : testing::CommandTest {
    // Marks at the first corner with `markKey`, then PgDn at the second.
    void box(const char* markKey, int row1, int col1, int row2, int col2) {
        moveTo(row1, col1);
        rig.keys(markKey);
        moveTo(row2, col2);
        rig.keys("PgDn");
    }
    // `before` is a copy from `designBytes()` taken ahead of the keys; rows count from 1 and the
    // array from 0, hence `r - 1`.
    void expectDesignUnchanged(const std::array<std::string, NewDesignSize.height>& before) {
        for (int r = 1; r <= NewDesignSize.height; ++r)
            EXPECT_EQ(rig.editor.design.row(r), before[r - 1]) << "row " << r;
    }
};

TEST_F(BoxesTest, SingleBoxNeedsACornerBelowAndRightOfTheMark) {
    int bells = rig.platform.bellCount();
    moveTo(5, 10);
    rig.keys("Home");
    EXPECT_EQ(rig.platform.bellCount(), bells + 1);
    EXPECT_EQ(rig.cursor(), std::make_pair(5, 10));
    for (int r = 1; r <= 24; ++r) EXPECT_EQ(rig.row(r), BlankRow);  // marking draws nothing

    // Neither this refusal nor the later box rings: the count checked at the end is still one
    // above the start, and that one came from the mark.
    moveTo(5, 30);
    rig.keys("PgDn");  // same row: refused
    for (int r = 1; r <= 24; ++r) EXPECT_EQ(rig.designRow(r), BlankRow);
    EXPECT_EQ(rig.editor.boxes.PendingBoxType, 1);

    moveTo(8, 30);
    rig.keys("PgDn");
    // Corners in columns 10 and 30 leave 19 columns between them, 11 to 29.
    expectRow(5, rowWith(10, "┌" + repeated("─", 19) + "┐"));
    expectRow(6, rowWith(10, "│" + repeated(" ", 19) + "│"));
    expectRow(7, rowWith(10, "│" + repeated(" ", 19) + "│"));
    expectRow(8, rowWith(10, "└" + repeated("─", 19) + "┘"));
    EXPECT_EQ(rig.cursor(), std::make_pair(8, 30));
    EXPECT_EQ(rig.editor.screen.display().cursorRow, 8);
    EXPECT_EQ(rig.editor.screen.display().cursorCol, 30);
    EXPECT_EQ(rig.platform.bellCount(), bells + 1);  // completing is silent

    auto before = rig.designBytes();
    // Below and to the right of both old corners, so a mark left behind would draw a box here.
    moveTo(12, 60);
    rig.keys("PgDn");  // the mark was cleared with the box
    expectDesignUnchanged(before);
    EXPECT_EQ(rig.cursor(), std::make_pair(12, 60));
}

TEST_F(BoxesTest, CornersInTheWrongPlaceAreRefusedAndTheMarkKept) {
    struct Case {
        const char* name;
        int row, col;
    };
    const Case cases[] = {
        {"the mark itself", 10, 40}, {"same column", 15, 40}, {"same row", 10, 60},
        {"above right", 5, 60},      {"below left", 15, 20},  {"above left", 5, 20},
    };
    moveTo(10, 40);
    rig.keys("Ctrl+Home");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        moveTo(c.row, c.col);
        rig.keys("PgDn");
        for (int r = 1; r <= 24; ++r) EXPECT_EQ(rig.designRow(r), BlankRow);
        EXPECT_EQ(rig.cursor(), std::make_pair(c.row, c.col));
        EXPECT_EQ(rig.editor.boxes.PendingBoxType, 2);
    }
    // One row and one column past the mark is the smallest box: four corners and no sides.
    moveTo(11, 41);
    rig.keys("PgDn");  // the kept mark still works
    expectRow(10, rowWith(40, "╔╗"));
    expectRow(11, rowWith(40, "╚╝"));
}

TEST_F(BoxesTest, AnEmptySpecialBoxWritesNothingButEndsTheMark) {
    // The top edge will cross this filled row, so an empty member written as a blank would show as
    // a gap in the x's.
    rig.editor.design.setRow(4, std::string(80, 'x'));
    redraw(rig.editor);
    auto before = rig.designBytes();
    int bells = rig.platform.bellCount();
    box("Alt+Home", 4, 3, 8, 12);
    EXPECT_EQ(rig.platform.bellCount(), bells + 1);
    expectDesignUnchanged(before);
    expectRow(4, std::string(80, 'x'));
    EXPECT_EQ(rig.cursor(), std::make_pair(8, 12));
    EXPECT_EQ(rig.editor.boxes.PendingBoxType, 0);
}

TEST_F(BoxesTest, ASpecialBoxDrawsItsMembersAndSkipsTheEmptyOnes) {
    rig.editor.graphics.SpecialBoxSet = {.UL = "\xDB", .UR = "\xDB", .LL = "", .LR = "\xDB", .HS = "\xB1", .VS = ""};
    // The text lies under the bottom edge: `LL` is empty, so the `a` stays, while `HS` covers b to
    // e and `LR` covers f.
    rig.editor.design.setRow(7, "abcdef");
    redraw(rig.editor);
    box("Alt+Home", 5, 1, 7, 6);
    expectRow(5, rowWith(1, "█▒▒▒▒█"));
    expectRow(6, BlankRow);
    expectRow(7, rowWith(1, "a▒▒▒▒█"));
}

TEST_F(BoxesTest, TheMarkSurvivesOtherEditsAndF9ClearsIt) {
    moveTo(3, 3);
    rig.keys("Home");
    moveTo(9, 9);
    rig.keys("Alt+Ins Alt+R Ctrl+C");  // the mark is plain numbers: rows moving do not move it
    // From (9, 9) these keys lead to (7, 10), so the box spans columns 3 to 10 with six line
    // glyphs between its corners.
    rig.keys("Up Up Right PgDn");
    expectRow(3, rowWith(3, "┌──────┐"));
    expectRow(7, rowWith(3, "└──────┘"));
    EXPECT_EQ(rig.cursor(), std::make_pair(7, 10));

    moveTo(3, 3);
    rig.keys("Home F9");
    moveTo(9, 9);
    rig.keys("PgDn");
    for (int r = 1; r <= 24; ++r) EXPECT_EQ(rig.designRow(r), BlankRow);
}

}  // namespace
}  // namespace pcs
