// The block mode through the rig: the marked block shown on the display only,
// the commands on a small box, Fill's wait, floating blocks at the edges, the
// text a copy hands to the terminal, and the places where Alt+B and Alt+P are
// only keys.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "block_test.h"
#include "blocks/cell_block.h"
#include "platform/pc_keys.h"

namespace pcs {
namespace {

using testing::EditorRig;
using testing::rowWith;
using namespace testing::block;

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

TEST_F(BlockModeTest, TheArrowsStopAtTheEdgesAndAClickOrADragPutsTheCursorOnACell) {
    placeCursor(1, 1);
    rig.keys("Alt+B Up Left");
    expectCursor(1, 1);
    placeCursor(24, 80);
    rig.keys("Down Right");
    expectCursor(24, 80);
    EXPECT_EQ(reversedCells(rig).size(), std::size_t{NewDesignSize.height} * NewDesignSize.width);
    rig.press(clickAt(5, 9));
    expectCursor(5, 9);
    EXPECT_EQ(reversedCells(rig).size(), std::size_t{5} * 9);
    rig.press(clickAt(3, 4, true));  // a drag on
    expectCursor(3, 4);
    EXPECT_EQ(reversedCells(rig).size(), std::size_t{3} * 4);
    rig.keys("F10");
    expectCursor(3, 4);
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

// The rows as text, exactly as the text writer writes them: glyphs, trailing blanks dropped.
TEST(BlockMode, CopyAndCutHandTheBlockToTheTerminalAsText) {
    for (const char* command : {"c", "F3"}) {
        SCOPED_TRACE(command);
        EditorRig rig;
        drawBox(rig);
        markBox(rig);
        rig.keys("Right Right Down");  // two blank columns and a blank row more
        rig.keys(command);
        EXPECT_EQ(rig.platform.clipboardTexts(), std::vector<std::string>{"┌──┐\n│a(│\n│▀/│\n└──┘\n"});
    }
    EditorRig rig;
    drawBox(rig);
    markBox(rig);
    rig.keys("e");
    EXPECT_TRUE(rig.platform.clipboardTexts().empty()) << "only a copy goes out";
}

TEST(BlockMode, APasteFromOutsideIsRefusedAndRunsNoBlockCommand) {
    EditorRig rig;
    drawBox(rig);
    markBox(rig);
    rig.paste("kefm");
    EXPECT_EQ(labelsOf(rig), BlockLabelStrings);
    EXPECT_EQ(rig.platform.bellCount(), 1) << "refused whole, with one bell";
    rig.keys("Esc");
    expectRows(rig, 2, 2, Box);
}

// Started from graphics mode, the block mode hands back to it: its labels, its
// keys and the set Fill chose.
TEST_F(BlockModeTest, FromGraphicsModeItGoesBackToGraphicsMode) {
    rig.keys("F8 Alt+3");
    const std::vector<std::string> setThree = labels();
    placeCursor(10, 10);
    rig.keys("Alt+B Right Esc");
    EXPECT_EQ(labels(), setThree);
    expectCursor(10, 11);
    rig.keys("F1");
    expectRow(10, rowWith(11, "╒"));
    rig.keys("Alt+B f Alt+2 F2");  // a block of one cell
    expectRow(10, rowWith(11, "╒╗"));
    rig.keys("F1");  // set 2's first key now
    expectRow(10, rowWith(11, "╒╔"));
    rig.keys("Esc");
    EXPECT_EQ(labels(), testing::MainLabelStrings);
}

// Where the keyboard belongs to something else, Alt+B and Alt+P are used up
// there and nothing is left to start a block afterwards.
TEST(BlockMode, AltBAndAltPDoNothingWhereTheyAreNotTheMainModesKeys) {
    const char* cases[] = {
        "F2 Alt+B Alt+P F10",       // the file menu
        "F2 F2 Alt+B Alt+P Enter",  // a prompt
        "F1 Alt+B Alt+P",           // a help page, two pages
        "F6 Alt+B Alt+P F10",       // line draw
        "F5 Alt+B F5 Alt+P",        // the junction wait
        "F3 Alt+B Alt+P x",         // the special box menu
        "F8 Alt+H Alt+B",           // graphics mode's help page, one page: one key ends it
        "F8 Alt+H Alt+P",
    };
    for (const char* keys : cases) {
        SCOPED_TRACE(keys);
        EditorRig rig;
        rig.editor.blocks.Clipboard = blockOfSize(1, 1, Cell{.character = 'Q'});
        rig.keys(keys);
        EXPECT_TRUE(reversedCells(rig).empty());
        rig.keys("Esc");  // leaves a block mode or graphics mode if one had started
        EXPECT_EQ(labelsOf(rig), testing::MainLabelStrings);
        for (int r = 1; r <= NewDesignSize.height; ++r) EXPECT_EQ(rig.designRow(r).find('Q'), std::string::npos) << r;
    }
}

// A paste from outside keeps its rows' shape wherever it starts.
TEST(BlockMode, APastedLineEndGoesOnAtThePastesColumn) {
    EditorRig rig;
    rig.editor.design.CursorRow = 3;
    rig.editor.design.CursorCol = 10;
    rig.paste("┌─┐\r│x│\r└─┘");
    EXPECT_EQ(rig.designRow(3), rowWith(10, "┌─┐"));
    EXPECT_EQ(rig.designRow(4), rowWith(10, "│x│"));
    EXPECT_EQ(rig.designRow(5), rowWith(10, "└─┘"));
    EXPECT_EQ(rig.cursor(), std::make_pair(5, 13));
    rig.keys("Enter");  // a typed line end still goes to column 1
    EXPECT_EQ(rig.cursor(), std::make_pair(6, 1));
}

}  // namespace
}  // namespace pcs
