/*
 * Drives F5, which waits for a key and, if it is a junction letter, writes that junction at the
 * cursor without moving it. Most other keys end the wait and do nothing else. Trapped keys such as
 * the arrows and Ctrl+C run while the wait goes on, and F5 itself opens a further wait inside the
 * first.
 */
#include "commands/intersections.h"

#include <gtest/gtest.h>

#include "command_test.h"

namespace pcs {
namespace {

using testing::BlankRow;
using testing::rowWith;

struct IntersectionsTest : testing::CommandTest {};

TEST_F(IntersectionsTest, ALetterWritesItsJunctionAndTheCursorStays) {
    const std::pair<const char*, const char*> cases[] = {
        {"x", "┼"}, {"X", "╬"}, {"w", "┬"}, {"W", "╦"}, {"a", "├"},
        {"A", "╠"}, {"s", "┤"}, {"S", "╣"}, {"z", "┴"}, {"Z", "╩"},
    };
    for (auto [letter, junction] : cases) {
        SCOPED_TRACE(letter);
        rig.editor.design.setRow(5, std::string(80, '-'));
        redraw(rig.editor);
        // In column 80 a cursor that advanced after the write would wrap to the next row, which
        // the cursor check would show.
        moveTo(5, 80);
        rig.keys("F5");
        rig.type(letter);
        expectRow(5, std::string(79, '-') + junction);
        expectCursor(5, 80);
    }
}

TEST_F(IntersectionsTest, EveryOtherKeyIsUsedUpWithoutEffect) {
    const char* cases[] = {"q",    "e",   "5",   "Enter", "Tab",   "Backspace", "Esc", "Home",     "Ctrl+Home",
                           "PgDn", "Ins", "Del", "Alt+C", "Alt+V", "Alt+R",     "End", "Ctrl+PgUp"};
    rig.editor.design.setRow(12, "  centre me");
    redraw(rig.editor);
    for (const char* key : cases) {
        SCOPED_TRACE(key);
        int bells = rig.platform.bellCount();
        moveTo(12, 5);
        rig.keys("F5");
        rig.keys(key);
        expectRow(12, rowWith(3, "centre me"));
        for (int r = 1; r <= 24; ++r)
            if (r != 12) expectRow(r, BlankRow);
        expectCursor(12, 5);
        EXPECT_EQ(rig.editor.boxes.PendingBoxType, 0);
        EXPECT_EQ(rig.platform.bellCount(), bells);
        rig.keys("PgDn");  // the wait is over: keys reach the main loop again
        // The cursor is still in column 5, so the mark replaces the n of the text. Had the wait
        // still been on, it would have been used up without a trace.
        rig.type("!");
        expectRow(12, rowWith(3, "ce!tre me"));
        rig.editor.design.setRow(12, "  centre me");
        redraw(rig.editor);
    }
}

TEST_F(IntersectionsTest, TrappedKeysRunDuringTheWait) {
    moveTo(10, 10);
    rig.keys("F5 Right Right a");
    expectRow(10, rowWith(12, "├"));
    expectCursor(10, 12);

    moveTo(1, 1);
    // Up from (1, 1) wraps to (24, 1), and Left from there to (23, 80).
    rig.keys("F5 Up Left X");  // the arrows wrap while the wait goes on
    expectRow(23, rowWith(80, "╬"));
    expectCursor(23, 80);

    rig.editor.design.setRow(20, "ab");
    moveTo(20, 1);
    // Centring moves the ab to column 40 and leaves a blank in column 1, where the junction then
    // goes.
    rig.keys("F5 Ctrl+C w");  // a trapped edit runs, then the junction lands at the unmoved cursor
    expectRow(20, "┬" + rowWith(40, "ab").substr(1));  // all ASCII after column 1
}

TEST_F(IntersectionsTest, F5DuringTheWaitStartsTheNextWait) {
    moveTo(7, 7);
    // The x ends only the inner wait. The outer one goes on, runs Right and takes the z at (7, 8),
    // so two presses of F5 give two junctions.
    rig.keys("F5 F5 x Right z");
    expectRow(7, rowWith(7, "┼┴"));
    expectCursor(7, 8);
    rig.type("q");  // both waits are over
    expectRow(7, rowWith(7, "┼q"));
}

}  // namespace
}  // namespace pcs
