// The view keys over a canvas larger than the view: the cursor moves by a
// view (or to the first or last row), stops at the edges, and the view follows;
// in line draw and in block mode too, drawing nothing.
#include "commands/view_keys.h"

#include <gtest/gtest.h>

#include <span>

#include "command_test.h"
#include "model/design_art.h"

namespace pcs {
namespace {

// A canvas of 100 x 60 whose cells say their row: 'A' + row % 26.
void loadLargeCanvas(testing::EditorRig& rig) {
    Art art = blankArt(100, 60);
    for (int r = 1; r <= 60; ++r)
        for (int c = 1; c <= 100; ++c) art.at(r, c).character = static_cast<std::uint8_t>('A' + r % 26);
    takeArt(rig.editor.design, art, "", "large.bin");
    redraw(rig.editor);
}

TEST(ViewKeys, MoveTheCursorByAViewAndStopAtTheEdges) {
    const struct {
        const char* keys;
        int row, column;  // the cursor after them
    } steps[] = {
        {"Ctrl+Down", 25, 1}, {"Ctrl+Down", 49, 1},   {"Ctrl+Down", 60, 1},    {"Ctrl+PgUp", 1, 1},
        {"Ctrl+PgDn", 60, 1}, {"Ctrl+Right", 60, 81}, {"Ctrl+Right", 60, 100}, {"Ctrl+Left", 60, 20},
        {"Ctrl+Up", 36, 20},  {"Ctrl+Left", 36, 1},   {"Alt+PgDn", 60, 1},     {"Alt+PgUp", 1, 1},
    };
    testing::EditorRig rig;
    loadLargeCanvas(rig);
    for (const auto& step : steps) {
        SCOPED_TRACE(step.keys);
        rig.keys(step.keys);
        EXPECT_EQ(rig.cursor(), std::make_pair(step.row, step.column));
        const Display& display = rig.editor.screen.display();
        // The view shows the cursor's row where the display's cursor is.
        const std::string expected(1, static_cast<char>('A' + step.row % 26));
        EXPECT_EQ(rig.cells(display.cursorRow, display.cursorCol, 1), expected);
    }
    EXPECT_FALSE(rig.editor.design.changedSinceSave);
}

// In a window smaller than 80x25 the terminal shows part of the view: a key
// moves by what is in sight (the window's rows above the label line, its
// columns), so that no row or column passes unseen.
TEST(ViewKeys, MoveByWhatAWindowSmallerThanTheViewShows) {
    const struct {
        WindowSize window;
        int row, column;  // the cursor after Ctrl+Down Ctrl+Right from 1,1
    } cases[] = {
        {{.rows = 25, .columns = 80}, 25, 81},
        {{.rows = 20, .columns = 60}, 20, 61},
        {{.rows = 12, .columns = 40}, 12, 41},
        {{.rows = 24, .columns = 90}, 24, 91},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.window.columns) + "x" + std::to_string(c.window.rows));
        testing::EditorRig rig({.window = c.window});
        loadLargeCanvas(rig);
        rig.keys("Ctrl+Down Ctrl+Right");
        EXPECT_EQ(rig.cursor(), std::make_pair(c.row, c.column));
        rig.keys("Ctrl+Up Ctrl+Left");
        EXPECT_EQ(rig.cursor(), std::make_pair(1, 1));
    }
}

TEST(ViewKeys, DrawNothingInLineDrawAndStretchAMarkedBlock) {
    testing::EditorRig rig;
    loadLargeCanvas(rig);
    rig.keys("F6 F3 Right Ctrl+Down Right");  // pen down: a line, a jump, a line afresh
    EXPECT_EQ(rig.cursor(), std::make_pair(25, 3));
    EXPECT_EQ(rig.editor.design.cell(25, 2).character, 0xC4) << "a line begun afresh, no corner";
    EXPECT_EQ(rig.editor.design.cell(13, 2).character, 'A' + 13 % 26) << "nothing drawn on the way";
    rig.keys("F10 Ctrl+PgUp Alt+B Ctrl+PgDn");
    EXPECT_EQ(rig.cursor(), std::make_pair(60, 3));
    EXPECT_EQ(rig.editor.blocks.Phase, BlockPhase::Marking);
    rig.keys("Alt+PgUp");  // the stand-in, as in the main mode
    EXPECT_EQ(rig.cursor(), std::make_pair(1, 3));
    EXPECT_EQ(rig.editor.blocks.Phase, BlockPhase::Marking);
}

// The wheel moves the cursor three rows a notch, within the canvas, in the
// main mode and in line draw alike, drawing nothing.
TEST(ViewKeys, TheWheelMovesTheCursorThreeRowsANotch) {
    testing::EditorRig rig;
    loadLargeCanvas(rig);
    const struct {
        const char* keys;  // before the turn
        int notches;
        int row;  // the cursor's after it
    } turns[] = {{"", 2, 7}, {"", 1, 10}, {"", -5, 1}, {"Ctrl+PgDn", -1, 57}, {"", 4, 60}, {"F6 F3", -2, 54}};
    for (const auto& turn : turns) {
        SCOPED_TRACE(turn.notches);
        rig.keys(turn.keys);
        const KeyPress wheel = wheelAt(5, 5, turn.notches);
        rig.platform.queueKeys(std::span(&wheel, 1));
        rig.keys("");
        EXPECT_EQ(rig.cursor().first, turn.row);
    }
    EXPECT_FALSE(rig.editor.design.changedSinceSave) << "nothing drawn";
}

}  // namespace
}  // namespace pcs
