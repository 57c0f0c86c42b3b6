// Clicks and pastes through the main loop on the scripted platform: a click moves
// the edit cursor where the arrows would, draws nothing, and counts only in the
// mode it was made in; a paste is typed.
#include <gtest/gtest.h>

#include "graphics/mode_test.h"
#include "platform/pc_keys.h"

namespace pcs {
namespace {

using testing::BlankRow;
using testing::rowWith;

struct ClicksInModesTest : testing::ModeTest {};

TEST_F(ClicksInModesTest, AClickMovesTheEditCursorAndTypesNothing) {
    rig.press(clickAt(10, 40));
    expectCursor(10, 40);
    rig.type("x");
    expectRow(10, rowWith(40, "x"));
    rig.press(clickAt(LabelRow, 50));  // "7Redraw": the label's key, nothing typed
    expectRow(10, rowWith(40, "x"));
    expectCursor(10, 41);
}

TEST_F(ClicksInModesTest, AClickInAMenuIsNotKeptForTheModeAfterIt) {
    moveTo(3, 3);
    rig.keys("F2");
    rig.press(clickAt(12, 12));
    rig.keys("F10");
    EXPECT_EQ(rig.cursor(), std::make_pair(3, 3));
}

TEST_F(ClicksInModesTest, InLineDrawAClickMovesThePenWithoutDrawingAndTheLineStartsAfresh) {
    moveTo(10, 10);
    rig.keys("F6 F3 Right Right Right");
    rig.press(clickAt(15, 20));
    expectCursor(15, 20);
    expectRow(10, rowWith(10, "───"));
    for (int row = 11; row <= 15; ++row) expectRow(row, BlankRow);
    rig.keys("Down");
    expectRow(15, rowWith(20, "│"));  // no corner joining the line left behind
}

TEST_F(ClicksInModesTest, APasteIsTypedAsCharactersWithEnterAndTab) {
    const KeyPress keys[] = {pasted(pressForEnteredCode('a'), true),   pasted(*parseKeyName("Enter"), false),
                             pasted(pressForEnteredCode(0xDA), false), pasted(*parseKeyName("Tab"), false),
                             pasted(pressForEnteredCode('b'), false),  pasteEnd()};
    rig.press(keys);
    expectRow(1, rowWith(1, "a"));
    expectRow(2, rowWith(1, "┌        b"));  // b after the tab
}

}  // namespace
}  // namespace pcs
