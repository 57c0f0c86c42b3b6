/*
 * Runs the row commands by key: inserting and deleting rows, centring a line, each row or the
 * whole block, and showing the ruler. Fixture helpers fill the design directly and then redraw,
 * because the checks compare the stored row with the displayed one. Several tests rely on the two
 * differing: a ruler or text put on the display alone reveals which rows a command repaints. The
 * last test follows row moves into the undo history and back.
 */
#include "commands/line_operations.h"

#include <gtest/gtest.h>

#include "command_test.h"

namespace pcs {
namespace {

using testing::BlankRow;
using testing::rowWith;

// Exactly 80 characters. Each number begins in the column it names, so the 1 of 10 is in column
// 10, and the last label is 79 because 80 would not fit.
const std::string Ruler = "01--|----10---|----20---|----30---|----40---|----50---|----60---|----70---|---79";

struct LineOperationsTest : testing::CommandTest {
    // Rows as a list of {row, text}; every other row blank. Shown as well as stored.
    void setDesign(std::initializer_list<std::pair<int, std::string>> rows) {
        // Clears first so that rows from an earlier case in the same test don't linger.
        rig.editor.design.clear();
        for (const auto& [r, text] : rows) rig.editor.design.setRow(r, text);
        redraw(rig.editor);
    }
    // Names the row the text was first put on, so after a move it tells where the row came from.
    static std::string label(int r) { return "row " + std::to_string(r); }
    void labelEveryRow() {
        for (int r = 1; r <= 24; ++r) rig.editor.design.setRow(r, label(r));
        redraw(rig.editor);
    }
};

TEST_F(LineOperationsTest, InsertAndDeleteRowsAtEveryEdge) {
    // expected[r - 1]: the label that ends on row r, 0 for a blank row
    struct Case {
        const char* keys;
        int row;
        std::array<int, 24> expected;
    };
    // Inserting pushes row 24 off the end, and deleting brings a blank row in at the bottom. On
    // row 24 itself both leave the same result.
    const Case cases[] = {
        {"Alt+Ins", 1, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23}},
        {"Alt+Ins", 10, {1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23}},
        {"Alt+Ins", 24, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 0}},
        {"Alt+Del", 1, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 0}},
        {"Alt+Del", 10, {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 0}},
        {"Alt+Del", 24, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.keys) + " on row " + std::to_string(c.row));
        labelEveryRow();
        moveTo(c.row, 37);
        rig.keys(c.keys);
        for (int r = 1; r <= 24; ++r) expectRow(r, c.expected[r - 1] ? rowWith(1, label(c.expected[r - 1])) : BlankRow);
        expectCursor(c.row, 37);
    }
}

TEST_F(LineOperationsTest, TheRulerIsShownOnlyAndNeverStored) {
    setDesign({{7, "under the ruler"}});
    // Reset after the setup, so that a true value later could come from nothing but the ruler.
    rig.editor.design.changedSinceSave = false;
    moveTo(7, 33);
    rig.keys("Alt+R");
    EXPECT_EQ(rig.row(7), Ruler);
    EXPECT_EQ(rig.designRow(7), rowWith(1, "under the ruler"));
    EXPECT_FALSE(rig.editor.design.changedSinceSave);
    expectCursor(7, 33);
    rig.keys("F7");
    expectRow(7, rowWith(1, "under the ruler"));
}

// Past column 80 the pattern goes on, the labels as wide as their numbers;
// narrower rows take the ruler's first columns.
TEST(Ruler, GoesOnPastColumn80WithLabelsAsWideAsTheyNeed) {
    EXPECT_EQ(rulerText(80), Ruler);
    EXPECT_EQ(rulerText(44), Ruler.substr(0, 44));
    const std::string wide = rulerText(1000);
    ASSERT_EQ(wide.size(), 1000u);
    EXPECT_EQ(wide.substr(0, 80), Ruler);
    // Index 80 is column 81. The label 100 takes three columns and one dash fewer follows it,
    // which keeps the next bar in column 105.
    EXPECT_EQ(wide.substr(80, 30), "----|----90---|----100--|----1");
    EXPECT_EQ(wide.substr(989, 11), "990--|----1");  // 1000 cut at the edge
    // Columns 100 and 101 hold the first two digits of 100; a label is cut at the edge rather than
    // left out.
    EXPECT_EQ(rulerText(101).substr(99), "10");
}

TEST_F(LineOperationsTest, TypingOverTheRulerKeepsTheRestOfIt) {
    moveTo(3, 10);
    rig.keys("Alt+R");
    rig.type("#");
    std::string expected = Ruler;
    // Column 10 is index 9, where the ruler has the 1 of its label 10.
    expected[9] = '#';
    EXPECT_EQ(rig.row(3), expected);
    EXPECT_EQ(rig.designRow(3), rowWith(10, "#"));
}

TEST_F(LineOperationsTest, WhichCommandsRepaintTheRulerRow) {
    struct Case {
        const char* keys;
        const char* rowText;  // the design row under the ruler
        bool rulerStays;
    };
    // Centring leaves the ruler alone when its row has no text to centre. `Alt+V` repaints even
    // over an empty row, because the text on row 20 gives it a block to move.
    const Case cases[] = {
        {"Ctrl+C", "", true}, {"Ctrl+C", "text", false}, {"Alt+C", "", true},    {"Alt+C", "text", false},
        {"Alt+V", "", false}, {"Alt+Ins", "", false},    {"Alt+Del", "", false}, {"Ins", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.keys) + " on a row with '" + c.rowText + "'");
        // Also redraws, which takes away the ruler left by the case before.
        setDesign({{5, c.rowText}, {20, "elsewhere"}});
        moveTo(5, 1);
        rig.keys("Alt+R");
        rig.keys(c.keys);
        EXPECT_EQ(rig.row(5) == Ruler, c.rulerStays);
    }
}

TEST_F(LineOperationsTest, CentreLineByTextLength) {
    struct Case {
        const char* name;
        int column;
        std::string text;
        int expectedColumn;
    };
    const Case cases[] = {
        {"one character in column 3", 3, "x", 40},
        {"two characters", 71, "ab", 40},
        {"three", 1, "abc", 39},
        {"five, inner blanks kept", 60, "a   b", 39},
        {"seven", 5, "abcdefg", 37},
        {"already centred", 37, "abcdefg", 37},
        {"whole row", 1, std::string(80, '='), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setDesign({{9, rowWith(c.column, c.text)}});
        // The cursor is put well away from most of the texts: its row selects the line, and its
        // column has no effect on the result.
        moveTo(9, 75);
        rig.keys("Ctrl+C");
        expectRow(9, rowWith(c.expectedColumn, c.text));
        expectCursor(9, 75);
    }
}

TEST_F(LineOperationsTest, CentreLineOnRow24RepaintsOnlyThatRow) {
    setDesign({{24, rowWith(70, "bottom")}, {1, "top"}});
    // Written to the display and not to the design, so a repaint of row 12 would wipe it out.
    rig.editor.screen.fastPrint("display only", 12, 1, TextAttribute);
    moveTo(24, 80);
    rig.keys("Ctrl+C");
    // Six characters leave 74 free; half of that is 37, so the text starts in column 38.
    expectRow(24, rowWith(38, "bottom"));
    expectRow(1, rowWith(1, "top"));  // nothing scrolled
    EXPECT_EQ(rig.row(12), rowWith(1, "display only"));
    expectCursor(24, 80);
}

TEST_F(LineOperationsTest, CentreLineOnABlankRowChangesNothing) {
    setDesign({{3, "keep"}});
    auto before = rig.designBytes();
    moveTo(4, 20);
    rig.keys("Ctrl+C");
    EXPECT_EQ(rig.designBytes(), before);
    expectCursor(4, 20);
}

TEST_F(LineOperationsTest, CentreHorizontallyCentresEachRowOnItsOwn) {
    // Lengths 5, 30 and 1 give three different start columns; moving the rows together as one
    // block could not produce them.
    setDesign({{2, "short"}, {3, rowWith(5, std::string(30, '-'))}, {24, rowWith(80, "z")}});
    rig.editor.screen.fastPrint("shown, not stored", 10, 1, TextAttribute);
    moveTo(15, 15);
    rig.keys("Alt+C");
    expectRow(2, rowWith(39, "short"));
    expectRow(3, rowWith(26, std::string(30, '-')));
    expectRow(24, rowWith(40, "z"));
    EXPECT_EQ(rig.row(10), rowWith(1, "shown, not stored"));  // a blank row is not repainted
    expectCursor(15, 15);
}

TEST_F(LineOperationsTest, CentreVerticallyMovesTheUsedBlock) {
    struct Case {
        const char* name;
        std::vector<int> usedRows;
        int shift;  // how far the block moves down
    };
    // The shift is the new top less the old one. Rows 4 and 8 make a block of five rows, blanks
    // included, whose top goes to row 11, so the shift is 7; rows 20 to 24 go to the same top by
    // moving up 9.
    const Case cases[] = {
        {"row 3 alone", {3}, 10},
        {"rows 1 and 2", {1, 2}, 12},
        {"rows 2 and 24 with blanks between", {2, 24}, 0},
        {"rows 20 to 24", {20, 21, 22, 23, 24}, -9},
        {"rows 4 and 8, blank rows inside kept", {4, 8}, 7},
        {"rows 1 and 24", {1, 24}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rig.editor.design.clear();
        for (int r : c.usedRows) rig.editor.design.setRow(r, label(r));
        redraw(rig.editor);
        moveTo(6, 6);
        rig.keys("Alt+V");
        for (int r = 1; r <= 24; ++r) {
            int source = r - c.shift;
            // For rows near the edges `source` can fall outside 1 to 24; it then matches no used
            // row, and a blank row is expected.
            bool used = std::find(c.usedRows.begin(), c.usedRows.end(), source) != c.usedRows.end();
            expectRow(r, used ? rowWith(1, label(source)) : BlankRow);
        }
        expectCursor(6, 6);
    }
}

TEST_F(LineOperationsTest, CentreVerticallyOnABlankDesignDoesNotRepaint) {
    // The ruler serves as a marker: any repaint of row 8 would replace it with the blank design
    // row.
    moveTo(8, 1);
    rig.keys("Alt+R");
    moveTo(2, 2);
    rig.keys("Alt+V");
    EXPECT_EQ(rig.row(8), Ruler);
    for (int r = 1; r <= 24; ++r) EXPECT_EQ(rig.designRow(r), BlankRow);
}

// Rows moved as a block are kept as the move: the history holds the move and
// the row blanked, not every moved cell, and undo gives every row back.
TEST_F(LineOperationsTest, RowMovesAreKeptAsMovesAndUndoneWhole) {
    const struct {
        const char* keys;
        // An upper limit: one for the move and 80 for a full row. Storing the twenty filled rows
        // cell by cell would take up to 1600.
        std::size_t mostCellsKept;
    } cases[] = {{"Alt+Ins", 1 + 80}, {"Alt+Del", 1 + 80}, {"Alt+V", 1 + 80}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        rig.editor.design.clear();
        // Each row gets its own letter, F on row 5 to Y on row 24, so a row restored to the wrong
        // place is noticed.
        for (int r = 5; r <= 24; ++r) rig.editor.design.setRow(r, std::string(80, static_cast<char>('A' + r)));
        redraw(rig.editor);
        // Empties the history after the setup, so the count below covers the command and not the
        // filling of the rows.
        rig.editor.design.history.forget({});
        const ScreenFileRows before = rig.designBytes();
        moveTo(5, 1);
        rig.keys(c.keys);
        // Closes the step before the history is measured and before the undo, which must then take
        // back the whole command at once.
        rig.editor.design.stepBoundary();
        // Without this a key that did nothing would pass, since the undo check would compare an
        // untouched design with itself.
        EXPECT_NE(rig.designBytes(), before);
        EXPECT_LE(rig.editor.design.history.storedCells(), c.mostCellsKept);
        rig.keys("Alt+z");
        EXPECT_EQ(rig.designBytes(), before);
        // Undo has to repaint as well; the design could be right while the display still shows the
        // moved rows.
        for (int r = 1; r <= 24; ++r) EXPECT_EQ(rig.row(r), rig.designRow(r)) << label(r);
    }
}

}  // namespace
}  // namespace pcs
