#include "console/screen.h"

#include <gtest/gtest.h>

#include "platform/cp437.h"
#include "platform/scripted_platform.h"

namespace pcs {
namespace {

struct ScreenTest : ::testing::Test {
    ScriptedPlatform platform;
    Screen screen{platform};

    std::string rowText(int r) const {
        std::string bytes;
        for (const Cell& cell : screen.display().cells[r - 1]) bytes += static_cast<char>(cell.character);
        return bytes;
    }
};

TEST_F(ScreenTest, PrintingIntoColumn80LeavesTheWrapPending) {
    screen.setCursor({.row = 24, .column = 1});
    screen.fastPrint("top", 1, 1, TextAttribute);
    screen.printText(std::string(80, 'x'));
    EXPECT_EQ(screen.cursorRow(), 24);
    EXPECT_EQ(screen.cursorColumn(), 81);
    EXPECT_EQ(screen.display().cursorCol, 80);
    EXPECT_EQ(rowText(1).substr(0, 3), "top");  // nothing scrolled yet
    screen.printText("y");
    EXPECT_EQ(rowText(23), std::string(80, 'x'));
    EXPECT_EQ(rowText(24)[0], 'y');
    EXPECT_EQ(rowText(1).substr(0, 3), "   ");
}

TEST_F(ScreenTest, PrintLineOnRow24ScrollsTheTextViewButNotTheLabelLine) {
    screen.setLabel(1, "Help");
    screen.showLabels(true);
    screen.setCursor({.row = 2, .column = 1});
    screen.printText("second");
    screen.setCursor({.row = 24, .column = 1});
    screen.printLine("last");
    EXPECT_EQ(rowText(1).substr(0, 6), "second");
    EXPECT_EQ(rowText(23).substr(0, 4), "last");
    EXPECT_EQ(rowText(24), std::string(80, ' '));
    EXPECT_EQ(rowText(25).substr(0, 5), "1Help");
    EXPECT_EQ(screen.cursorRow(), 24);
    EXPECT_EQ(screen.cursorColumn(), 1);
}

TEST_F(ScreenTest, ControlBytesOfCursorOutput) {
    struct Case {
        const char* name;
        std::string text;
        int startRow, startColumn;
        int row, column;
        std::string shown;  // what row `row` holds from column 1 afterwards
    };
    const Case cases[] = {
        {"tab from column 1 writes eight blanks", "\tA", 3, 1, 3, 10, "        A"},
        {"tab at column 9 still writes one blank", "12345678\tA", 3, 1, 3, 18, "12345678        A"},
        {"cursor right wraps to the next row", "\x1C", 3, 80, 4, 1, ""},
        {"cursor right stays on row 24", "\x1C", 24, 80, 24, 80, ""},
        {"cursor left wraps to the row above", "\x1D", 3, 1, 2, 80, ""},
        {"cursor left stays on row 1", "\x1D", 1, 1, 1, 1, ""},
        {"up stops at row 1", "\x1E\x1E", 2, 5, 1, 5, ""},
        {"down stops at row 24", "\x1F", 24, 5, 24, 5, ""},
        {"home", "\x0B", 9, 9, 1, 1, ""},
        {"byte 8 and byte 27 are glyphs", "\x08\x1B", 5, 1, 5, 3, "\x08\x1B"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        screen.clearScreen();
        screen.setCursor({.row = c.startRow, .column = c.startColumn});
        screen.printText(c.text);
        EXPECT_EQ(screen.cursorRow(), c.row);
        EXPECT_EQ(screen.cursorColumn(), c.column);
        EXPECT_EQ(rowText(c.row).substr(0, c.shown.size()), c.shown);
    }
}

TEST_F(ScreenTest, BellAndFormFeed) {
    screen.setCursor({.row = 5, .column = 5});
    screen.printText("ab\x07");
    EXPECT_EQ(platform.bellCount(), 1);
    EXPECT_EQ(screen.cursorColumn(), 7);
    screen.printText("\x0C");
    EXPECT_EQ(rowText(5), std::string(80, ' '));
    EXPECT_EQ(screen.cursorRow(), 1);
    EXPECT_EQ(screen.cursorColumn(), 1);
}

TEST_F(ScreenTest, LabelLineCellsAndAttributes) {
    screen.setLabel(7, "Redraw");
    screen.setLabel(10, "Redraw");
    screen.setLabel(2, "A label longer than fifteen");
    EXPECT_EQ(screen.label(2), "A label longer ");
    EXPECT_EQ(rowText(25), std::string(80, ' '));  // off: nothing painted
    screen.showLabels(true);
    std::string expected = "1       2A labe 3       4       5       6       7Redraw 8       9       10Redra ";
    EXPECT_EQ(rowText(25), expected);
    const Display& d = screen.display();
    EXPECT_EQ(d.at(25, 49).attribute, TextAttribute);   // the digit 7
    EXPECT_EQ(d.at(25, 50).attribute, LabelAttribute);  // "R"
    EXPECT_EQ(d.at(25, 55).attribute, LabelAttribute);  // "w", the sixth label cell
    EXPECT_EQ(d.at(25, 56).attribute, TextAttribute);   // the gap
    EXPECT_EQ(d.at(25, 2).attribute, TextAttribute);    // an empty label is not in LabelAttribute
    EXPECT_EQ(d.at(25, 79).attribute, LabelAttribute);
    EXPECT_EQ(d.at(25, 80).attribute, TextAttribute);
}

TEST_F(ScreenTest, ShowLabelsOnTwicePaintsNothingAndOffBlanksRow25) {
    screen.setLabel(1, "Help");
    screen.showLabels(true);
    screen.fastPrint("over", 25, 1, 0x1E);
    screen.showLabels(true);
    EXPECT_EQ(rowText(25).substr(0, 4), "over");
    screen.showLabels(false);
    EXPECT_EQ(rowText(25), std::string(80, ' '));
    EXPECT_EQ(screen.display().at(25, 1).attribute, TextAttribute);
}

TEST_F(ScreenTest, ClearScreenWhileLabelsAreOffBlanksRow25) {
    screen.fastPrint("text", 25, 1, 0x1E);
    screen.clearScreen();
    EXPECT_EQ(rowText(25), std::string(80, ' '));
}

TEST_F(ScreenTest, CellOutputLeavesTheCursorAndClipsToTheScreen) {
    screen.setCursor({.row = 3, .column = 4});
    screen.fastPrint("\x07\x0D\x0A", 1, 79, 0x1E);  // control bytes are glyphs; past 80 goes on at row 2
    EXPECT_EQ(screen.display().at(1, 79).character, 7);
    EXPECT_EQ(screen.display().at(2, 1).character, 10);
    EXPECT_EQ(screen.display().at(2, 1).attribute, 0x1E);
    screen.fastPrint(std::string(100, '#'), 0, 1, 0x1E);  // row 0 is off the screen
    EXPECT_EQ(rowText(1).substr(0, 20), std::string(20, '#'));
    screen.fastPrint(std::string(10, '#'), 25, 76, 0x1E);  // past the last cell
    screen.paintAttributes(0, 0, 30, 90, 0x08);
    EXPECT_EQ(screen.display().at(25, 80).attribute, 0x08);
    screen.fastPrint("", 3, 3, 0x1E);
    EXPECT_EQ(screen.cursorRow(), 3);
    EXPECT_EQ(screen.cursorColumn(), 4);
    EXPECT_EQ(platform.bellCount(), 0);
}

TEST(ColorAttribute, Formula) {
    EXPECT_EQ(colorAttribute(14, 1), 0x1E);
    EXPECT_EQ(colorAttribute(8, 0), 0x08);
    EXPECT_EQ(colorAttribute(30, 1), 0x9E);
    EXPECT_EQ(colorAttribute(7, 9), 0x97);
}

}  // namespace
}  // namespace pcs
