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

// Only paint mode takes the right button and releases: elsewhere they neither
// move a cursor, nor press a label's key, nor end a drag, nor pick in a window.
TEST_F(ClicksInModesTest, TheRightButtonAndReleasesDoNothingOutsidePaintMode) {
    struct Case {
        const char* mode;
        const char* enter;
        const char* leave;
    };
    const KeyPress events[] = {withButton(clickAt(12, 12), PointerButton::Right),
                               withButton(clickAt(13, 14, true), PointerButton::Right),
                               releaseAt(13, 14, PointerButton::Right),
                               releaseAt(14, 15),
                               releaseAt(0, 0),
                               withButton(clickAt(LabelRow, 76), PointerButton::Right),  // F10's label
                               releaseAt(LabelRow, 76)};
    for (const Case& c :
         {Case{"main", "", ""}, Case{"block", "Alt+B Right Down", "Esc"}, Case{"line draw", "F6 F3 Right", "F10"},
          Case{"menu", "F2", "F10"}, Case{"picker", "Alt+A", "Esc"}}) {
        SCOPED_TRACE(c.mode);
        moveTo(3, 3);
        rig.keys(c.enter);
        const Display before = rig.editor.screen.display();
        const auto cursor = rig.cursor();
        rig.press(events);
        EXPECT_EQ(rig.editor.screen.display(), before);
        EXPECT_EQ(rig.cursor(), cursor);
        rig.keys(c.leave);
        EXPECT_EQ(labels(), testing::MainLabelStrings);
    }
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
