/*
 * Checks the cursor steps first as plain functions on a Design, then the keys that move, type,
 * erase, insert and delete through the rig. The key tests compare the design, the display and the
 * cursor, since a command has to keep all three in step. The design is 24 rows of 80 columns,
 * counted from 1, and every edge wraps.
 */
#include "commands/cursor_edits.h"

#include <gtest/gtest.h>

#include "support/editor_rig.h"

namespace pcs {
namespace {

using testing::EditorRig;

// Left and right carry over into the neighbouring row, so the cells form one ring: right from (5,
// 80) leads to (6, 1) and from (24, 80) to (1, 1). Up and down keep their column.
TEST(StepRules, WrapAtEveryEdge) {
    struct Case {
        void (*step)(Design&);
        const char* name;
        int row, col, expectedRow, expectedCol;
    };
    const Case cases[] = {
        {stepUp, "up from row 1", 1, 7, 24, 7},           {stepUp, "up", 5, 7, 4, 7},
        {stepDown, "down from row 24", 24, 7, 1, 7},      {stepLeft, "left from the first cell", 1, 1, 24, 80},
        {stepLeft, "left from column 1", 5, 1, 4, 80},    {stepRight, "right from the last cell", 24, 80, 1, 1},
        {stepRight, "right from column 80", 5, 80, 6, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Design d;
        d.CursorRow = c.row;
        d.CursorCol = c.col;
        c.step(d);
        EXPECT_EQ(d.CursorRow, c.expectedRow);
        EXPECT_EQ(d.CursorCol, c.expectedCol);
    }
}

struct CursorEditsTest : ::testing::Test {
    EditorRig rig;
    void moveTo(int row, int col) {
        rig.editor.design.CursorRow = row;
        rig.editor.design.CursorCol = col;
    }
};

TEST_F(CursorEditsTest, KeysMoveAndWrap) {
    struct Case {
        const char* keys;
        int row, col, expectedRow, expectedCol;
    };
    // Tab adds 8 columns and carries what is left into the next row: 75 + 8 = 83 gives column 3 of
    // row 4, and 79 + 8 = 87 in row 24 gives column 7 of row 1.
    const Case cases[] = {
        {"Left", 1, 1, 24, 80},  {"Right", 24, 80, 1, 1}, {"Up", 1, 9, 24, 9},   {"Down", 24, 9, 1, 9},
        {"Enter", 24, 40, 1, 1}, {"Tab", 3, 75, 4, 3},    {"Tab", 24, 79, 1, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        moveTo(c.row, c.col);
        rig.keys(c.keys);
        EXPECT_EQ(rig.cursor(), std::make_pair(c.expectedRow, c.expectedCol));
        EXPECT_EQ(rig.editor.screen.display().cursorRow, c.expectedRow);
        EXPECT_EQ(rig.editor.screen.display().cursorCol, c.expectedCol);
    }
    // Moving must not write anything, wraps included.
    for (int r = 1; r <= 24; ++r) EXPECT_EQ(rig.designRow(r), std::string(80, ' '));
}

TEST_F(CursorEditsTest, TypingAtTheLastColumnsWraps) {
    moveTo(5, 80);
    rig.type("A");
    // Index 79 is column 80 because the cells before it are blanks of one byte each; a box glyph
    // there would take three bytes and shift it.
    EXPECT_EQ(rig.designRow(5).substr(79), "A");
    EXPECT_EQ(rig.row(5).substr(79), "A");
    EXPECT_EQ(rig.cursor(), std::make_pair(6, 1));
    moveTo(24, 80);
    rig.type("Z");
    EXPECT_EQ(rig.designRow(24).substr(79), "Z");
    EXPECT_EQ(rig.row(1), std::string(80, ' '));  // nothing scrolled
    EXPECT_EQ(rig.cursor(), std::make_pair(1, 1));
}

TEST_F(CursorEditsTest, EraseMovesBlankTheCellMovedOnto) {
    rig.type("abc");
    moveTo(5, 1);
    rig.type("x");
    moveTo(5, 1);
    // The step back crosses the row edge, and the cell it lands on is blanked. The x in the cell
    // it left stays.
    rig.keys("Backspace");  // row 4, column 80
    EXPECT_EQ(rig.cursor(), std::make_pair(4, 80));
    EXPECT_EQ(rig.designRow(5)[0], 'x');
    moveTo(1, 1);
    // Each Ctrl+S steps right and then blanks, so two of them from column 1 clear columns 2 and 3.
    rig.keys("Ctrl+S Ctrl+S");  // blanks b and c, never the starting a
    EXPECT_EQ(rig.designRow(1).substr(0, 4), "a   ");
    EXPECT_EQ(rig.cursor(), std::make_pair(1, 3));
    // Puts a character into (1, 1) for the erase to remove when it wraps there from (24, 80).
    rig.editor.design.setRow(1, "q");
    moveTo(24, 80);
    rig.type("z");  // row 24, col 80 is z; cursor goes to 1,1
    moveTo(24, 80);
    rig.keys("Ctrl+S");
    EXPECT_EQ(rig.designRow(1)[0], ' ');
    EXPECT_EQ(rig.designRow(24)[79], 'z');
    EXPECT_EQ(rig.cursor(), std::make_pair(1, 1));
    moveTo(10, 10);
    rig.type("w");
    moveTo(11, 10);
    // Ctrl+W erases upwards, onto the w in row 10, and Ctrl+Z below does the same downwards.
    rig.keys("Ctrl+W");
    EXPECT_EQ(rig.designRow(10)[9], ' ');
    EXPECT_EQ(rig.cursor(), std::make_pair(10, 10));
    rig.keys("Ctrl+Z");
    EXPECT_EQ(rig.cursor(), std::make_pair(11, 10));
}

TEST_F(CursorEditsTest, InsertAndDeleteKeepRowsAt80) {
    std::string full;
    // Neighbouring letters always differ, so a part of the row shifted by one cell cannot pass for
    // the original.
    for (int i = 0; i < 80; ++i) full += static_cast<char>('A' + i % 26);
    struct Case {
        const char* keys;
        int col;
        std::string expected;
    };
    // The row never grows: Ins pushes the character in column 80 out, and Del fills column 80 with
    // a blank. Ins at 40 keeps 39 characters, adds the blank and moves the next 40 along, which
    // makes 80.
    const Case cases[] = {
        {"Ins", 1, " " + full.substr(0, 79)},
        {"Ins", 80, full.substr(0, 79) + " "},
        {"Del", 1, full.substr(1) + " "},
        {"Del", 80, full.substr(0, 79) + " "},
        {"Ins", 40, full.substr(0, 39) + " " + full.substr(39, 40)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.keys) + " at " + std::to_string(c.col));
        rig.editor.design.setRow(7, full);
        moveTo(7, c.col);
        rig.keys(c.keys);
        EXPECT_EQ(rig.designRow(7), c.expected);
        EXPECT_EQ(rig.row(7), c.expected);
        EXPECT_EQ(rig.cursor(), std::make_pair(7, c.col));
    }
}

TEST_F(CursorEditsTest, ARulerLikeDisplayOnlyRowIsRepaintedByInsert) {
    // This text goes to the display only; the design row stays blank. Ins at column 20 must redraw
    // the row from column 1, or the word would stay on the screen.
    rig.editor.screen.fastPrint("ruler", 3, 1, 0x07);
    moveTo(3, 20);
    rig.keys("Ins");
    EXPECT_EQ(rig.row(3), std::string(80, ' '));
}

}  // namespace
}  // namespace pcs
