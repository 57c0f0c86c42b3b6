// The block mode through the rig: the marked block shown on the display only,
// the commands on a small box, Fill's wait, floating blocks at the edges, the
// text a copy hands to the terminal, and the places where Alt+B and Alt+P are
// only keys.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphics/mode_test.h"
#include "platform/pc_keys.h"

namespace pcs {
namespace {

using testing::BlankRow;
using testing::EditorRig;
using testing::rowWith;

const testing::LabelTexts BlockLabels = {"Help", "Copy", "Cut", "Erase", "Fill", "Paint", "MirX", "MirY", "Move", "Main"};
const std::vector<std::string> BlockLabelStrings = testing::labelStrings(BlockLabels);

const std::vector<std::string> Box = {"┌──┐", "│a(│", "│▀/│", "└──┘"};

// A single box from (2, 2) to (5, 5), with characters inside that mirror and some that do not.
void drawBox(EditorRig& rig) {
    for (std::size_t i = 0; i < Box.size(); ++i)
        rig.editor.design.setRow(2 + static_cast<int>(i), utf8ToCp437(rowWith(2, Box[i])));
    redraw(rig.editor);
}

// Alt+B on the box's top-left corner, the cursor on its bottom-right one.
void markBox(EditorRig& rig) {
    rig.editor.design.CursorRow = 2;
    rig.editor.design.CursorCol = 2;
    rig.keys("Alt+B Down Down Down Right Right Right");
}

// The cells of the text view shown in reverse video, as "row,col" texts.
std::vector<std::string> reversedCells(const EditorRig& rig) {
    std::vector<std::string> cells;
    for (int r = 1; r <= DesignRows; ++r)
        for (int c = 1; c <= DesignColumns; ++c)
            if (rig.attribute(r, c) != TextAttribute) cells.push_back(std::to_string(r) + "," + std::to_string(c));
    return cells;
}

// Rows from `top` on, in the design and on the display alike.
void expectRows(const EditorRig& rig, int top, int left, const std::vector<std::string>& rows) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int r = top + static_cast<int>(i);
        SCOPED_TRACE("row " + std::to_string(r));
        EXPECT_EQ(rig.designRow(r), rowWith(left, rows[i]));
        EXPECT_EQ(rig.row(r), rowWith(left, rows[i]));
    }
}

std::vector<std::string> labelsOf(const EditorRig& rig) {
    std::vector<std::string> texts;
    for (int key = 1; key <= LabelCount; ++key) texts.push_back(cp437ToUtf8(rig.editor.screen.label(key)));
    return texts;
}

struct BlockModeTest : testing::ModeTest {};

TEST_F(BlockModeTest, TheMarkedBlockIsShownReversedOnTheDisplayOnly) {
    drawBox(rig);
    placeCursor(3, 3);
    rig.keys("Alt+B Right Down");
    EXPECT_EQ(labels(), BlockLabelStrings);
    EXPECT_EQ(reversedCells(rig), (std::vector<std::string>{"3,3", "3,4", "4,3", "4,4"}));
    EXPECT_EQ(rig.attribute(3, 3), 0x70);
    EXPECT_EQ(rig.row(3), rig.designRow(3)) << "the characters shown are the design's";
    rig.keys("Up Up Left Left");  // past the mark: the block is the rectangle between, either way round
    EXPECT_EQ(reversedCells(rig), (std::vector<std::string>{"2,2", "2,3", "3,2", "3,3"}));
    rig.keys("Esc");
    EXPECT_EQ(labels(), testing::MainLabelStrings);
    EXPECT_TRUE(reversedCells(rig).empty());
    expectRows(rig, 2, 2, Box);
    expectCursor(2, 2);
}

TEST_F(BlockModeTest, TheArrowsStopAtTheEdgesAndAClickPutsTheCursorOnACell) {
    placeCursor(1, 1);
    rig.keys("Alt+B Up Left");
    expectCursor(1, 1);
    placeCursor(24, 80);
    rig.keys("Down Right");
    expectCursor(24, 80);
    EXPECT_EQ(reversedCells(rig).size(), std::size_t{DesignRows * DesignColumns});
    rig.press(clickAt(5, 9));
    expectCursor(5, 9);
    EXPECT_EQ(reversedCells(rig).size(), std::size_t{5 * 9});
    rig.keys("F10");
    expectCursor(5, 9);
    EXPECT_TRUE(reversedCells(rig).empty());
}

TEST(BlockMode, EachCommandByItsKeyAndItsLetter) {
    const std::vector<std::string> blank(4, "    ");
    const std::vector<std::string>& kept = Box;
    struct Case {
        const char* keys;
        std::vector<std::string> rows;
    };
    const Case cases[] = {
        {"F4", blank},
        {"e", blank},
        {"Del", blank},
        {"F3", blank},
        {"k", blank},
        {"F5 #", std::vector<std::string>(4, "####")},
        {"f ~", std::vector<std::string>(4, "~~~~")},
        {"F5 F2", std::vector<std::string>(4, "┐┐┐┐")},  // the current set's (set 1) second character
        {"f Alt+2 F1", std::vector<std::string>(4, "╔╔╔╔")},
        {"F7", {"┌──┐", "│)a│", "│\\▀│", "└──┘"}},  // a box stays a box, the bracket turns round
        {"x", {"┌──┐", "│)a│", "│\\▀│", "└──┘"}},
        {"F8", {"┌──┐", "│▄\\│", "│a(│", "└──┘"}},
        {"y", {"┌──┐", "│▄\\│", "│a(│", "└──┘"}},
        {"F6", kept},  // paint: the characters stay
        {"a", kept},
        {"F2", kept},
        {"c", kept},
        {"F5 Esc", kept},  // Fill's wait cancelled
        {"f Up", kept},
        {"F5 Enter", kept},
        {"F10", kept},
        {"Esc", kept},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        EditorRig rig;
        drawBox(rig);
        markBox(rig);
        rig.keys(c.keys);
        expectRows(rig, 2, 2, c.rows);
        EXPECT_EQ(rig.cursor(), std::make_pair(5, 5));
        EXPECT_EQ(rig.editor.screen.display().cursorRow, 5);
        EXPECT_EQ(labelsOf(rig), testing::MainLabelStrings) << "the command ended the mode";
        EXPECT_TRUE(reversedCells(rig).empty());
    }
}

}  // namespace
}  // namespace pcs
