// The view a terminal smaller than 80x25 shows, on its own and rendered: the
// label line always on its last row, fitted to its width, the cursor or the
// window in sight, and a page moved with the arrow keys.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

#include "console/screen.h"
#include "platform/scripted_platform.h"
#include "platform/terminal/renderer.h"
#include "platform/terminal/screen_view.h"
#include "support/labels.h"
#include "support/vterm_screen.h"

namespace pcs {
namespace {

using testing::MainLabels;

struct TerminalSize {
    int rows, columns;
};

// The main labels fitted to a width, written out from the rule: each key an
// equal share, its number first, a blank after it where the share is over 4;
// the last cell the attribute mark, once, whatever the width.
std::string fittedLabelLine(int columns) {
    if (columns >= ScreenColumns) return testing::labelLineText(MainLabels).substr(0, ScreenColumns - 1) + "■";
    int share = columns / 10;
    bool blank = share > 4;
    std::string line;
    for (int key = 1; key <= 10; ++key) {
        std::string number = std::to_string(key);
        auto cells = static_cast<std::size_t>(share - (blank ? 1 : 0)) - number.size();
        std::string text(MainLabels[key - 1].substr(0, cells));
        line += number + text + std::string(cells - text.size(), ' ') + (blank ? " " : "");
    }
    line += std::string(static_cast<std::size_t>(columns - 10 * share), ' ');
    return line.substr(0, static_cast<std::size_t>(columns - 1)) + "■";
}

// A display as the editor leaves it: the main labels up, the cursor where asked.
struct Console {
    ScriptedPlatform platform;
    Screen screen{platform};

    Console() {
        for (int key = 1; key <= 10; ++key) screen.setLabel(key, MainLabels[key - 1]);
        screen.showLabels(true);
        screen.setAttributeMark(0x1E);
        for (int row = 1; row <= TextRows; ++row)  // each row says where it is
            screen.fastPrint(std::to_string(row) + std::string(70, '.') + "end", row, 1, TextAttribute);
    }
    const Display& at(int row, int col) {
        screen.setCursor({.row = row, .column = col, .visible = true});
        screen.present();
        return platform.lastFrame();
    }
};

// The design rows the view shows above the label line.
std::pair<int, int> designRowsShown(const ScreenView& view) {
    return {view.displayCell({1, 1})->row, view.displayCell({view.rows() - 1, 1})->row};
}

TEST(ScreenView, EightyByTwentyFourShowsTwentyThreeRowsAndTheLabelLine) {
    struct Case {
        int cursorRow;
        std::pair<int, int> rows;
    };
    const Case path[] = {{1, {1, 23}}, {23, {1, 23}}, {24, {2, 24}}, {2, {2, 24}}, {1, {1, 23}}};
    Console console;
    ScreenView view;
    for (const Case& c : path) {
        SCOPED_TRACE("cursor on row " + std::to_string(c.cursorRow));
        view.follow(console.at(c.cursorRow, 5), 24, 80);
        EXPECT_EQ(designRowsShown(view), c.rows);
        EXPECT_EQ(view.displayCell({24, 7}), (TerminalPosition{LabelRow, 7}));
    }
    // A window on rows 21-24 (its frame on 20-25): rows 2-24, the label line under them.
    console.screen.keepInSight(20, 25, 10, 70);
    console.screen.setCursor(HiddenCursor);  // as a window is drawn
    console.screen.present();
    view.follow(console.platform.lastFrame(), 24, 80);
    EXPECT_EQ(designRowsShown(view), std::make_pair(2, 24));
}

// A window drawn right of the view (the prompt box) is brought in sight whole;
// when it closes and the cursor is left of the view, the view goes back to the
// first column, so the text before the cursor shows too.
TEST(ScreenView, AWindowComesInSightWholeAndTheViewComesBackToTheFirstColumn) {
    Console console;
    ScreenView view;
    view.follow(console.at(1, 6), 12, 40);
    console.screen.keepInSight(21, 23, 30, 58);
    console.screen.setCursor({.row = 22, .column = 40, .visible = true});
    console.screen.present();
    view.follow(console.platform.lastFrame(), 12, 40);
    EXPECT_EQ(view.displayCell({1, 1}), (TerminalPosition{13, 19})) << "rows 13-23, columns 19-58";
    console.screen.clearScreen();
    view.follow(console.at(1, 6), 12, 40);
    EXPECT_EQ(view.displayCell({1, 1}), (TerminalPosition{1, 1}));
    view.follow(console.at(1, 50), 12, 40);
    EXPECT_EQ(view.displayCell({1, 1}), (TerminalPosition{1, 11})) << "to the right it moves as little as it can";
}

// Every size from the smallest to far larger, with the cursor taken to each
// corner and back: the cursor is always shown on its own cell, the label line
// on the last row of the view, fitted; the view moves only when it must.
TEST(ScreenView, EverySizeShowsTheCursorAndTheLabelLine) {
    const TerminalSize sizes[] = {{12, 40}, {13, 41}, {15, 49}, {20, 50}, {20, 60},  {20, 71}, {23, 79},
                                  {23, 80}, {24, 80}, {25, 80}, {25, 60}, {30, 100}, {60, 200}};
    const TerminalPosition path[] = {{1, 1}, {24, 80}, {24, 79}, {12, 40}, {1, 80}, {24, 1}, {13, 41}, {1, 1}};
    for (const TerminalSize& size : sizes) {
        SCOPED_TRACE(std::to_string(size.columns) + "x" + std::to_string(size.rows));
        Console console;
        ScreenView view;
        TerminalRenderer renderer;
        testing::VtermScreen terminal(size.rows, size.columns);
        terminal.feed("\x1b[?7l");
        std::optional<TerminalPosition> corner;  // the design cell at the view's upper left
        for (const TerminalPosition& cursor : path) {
            SCOPED_TRACE("cursor at " + std::to_string(cursor.row) + "," + std::to_string(cursor.col));
            const Display& display = console.at(cursor.row, cursor.col);
            bool inSight = corner && cursor.row >= corner->row && cursor.row <= corner->row + view.rows() - 2 &&
                           cursor.col >= corner->col && cursor.col <= corner->col + view.columns() - 1;
            view.follow(display, size.rows, size.columns);
            EXPECT_EQ(view.rows(), std::min(size.rows, ScreenRows));
            EXPECT_EQ(view.columns(), std::min(size.columns, ScreenColumns));
            if (inSight) {
                EXPECT_EQ(view.displayCell({1, 1}), corner) << "the cursor was in sight: the view stays";
            }
            corner = view.displayCell({1, 1});
            Display shown = view.project(display);
            ASSERT_TRUE(shown.cursorVisible);
            EXPECT_EQ(view.displayCell({shown.cursorRow, shown.cursorCol}), cursor);

            Viewport viewport{.firstRow = 1,
                              .lastRow = view.rows(),
                              .top = (size.rows - view.rows()) / 2 + 1,
                              .left = (size.columns - view.columns()) / 2 + 1,
                              .terminalRows = size.rows,
                              .terminalColumns = size.columns,
                              .columns = view.columns()};
            renderer.setViewport(viewport);
            std::string bytes;
            renderer.render(shown, FrameKind::Diff, bytes);
            terminal.feed(bytes);
            TerminalPosition labels = viewport.onTerminal({view.rows(), 1});
            EXPECT_NE(terminal.rowText(labels.row).find(fittedLabelLine(size.columns)), std::string::npos)
                << terminal.rowText(labels.row);
            TerminalPosition onTerminal = viewport.onTerminal({shown.cursorRow, shown.cursorCol});
            EXPECT_EQ(terminal.cursor(), std::make_pair(onTerminal.row, onTerminal.col));
        }
    }
}

TEST(ScreenView, APageLargerThanTheViewIsReadWithTheArrows) {
    Console console;
    console.screen.setCursor(HiddenCursor);
    console.screen.present();  // a page: the whole text view
    const Display& page = console.platform.lastFrame();
    ScreenView view;
    view.follow(page, 12, 40);
    EXPECT_EQ(view.displayCell({1, 1}), (TerminalPosition{1, 1}));
    // Past the page's edge the arrows stay the view's: they never end the page.
    for (int step = 0; step < 30; ++step) EXPECT_TRUE(view.pan(1, 0));
    EXPECT_EQ(view.displayCell({11, 1}), (TerminalPosition{TextRows, 1})) << "down to row 24 above the label line";
    for (int step = 0; step < 39; ++step) EXPECT_TRUE(view.pan(0, 1));
    EXPECT_EQ(view.displayCell({11, 40}), (TerminalPosition{TextRows, ScreenColumns - 1}));
    EXPECT_TRUE(view.pan(0, 1));
    EXPECT_EQ(view.displayCell({11, 40}), (TerminalPosition{TextRows, ScreenColumns}));
    EXPECT_TRUE(view.pan(0, 1));
    EXPECT_EQ(view.displayCell({11, 40}), (TerminalPosition{TextRows, ScreenColumns}));
    EXPECT_TRUE(view.pan(-1, -1));
    view.follow(page, 12, 40);  // the same page presented again: the view stays where it was moved
    EXPECT_EQ(view.displayCell({11, 40}), (TerminalPosition{TextRows - 1, ScreenColumns - 1}));

    view.follow(page, 25, 80);
    EXPECT_FALSE(view.pan(1, 0)) << "the page fits";
    view.follow(page, 25, 40);
    EXPECT_FALSE(view.pan(1, 0)) << "the page fits that way: Up and Down are keys";
    EXPECT_TRUE(view.pan(0, 1));
    view.follow(console.at(5, 5), 12, 40);
    EXPECT_FALSE(view.pan(1, 0)) << "the cursor is up: the arrows are keys";

    console.screen.keepInSight(1, ScreenRows, 1, ScreenColumns);  // a window larger than the view, typed in
    const Display& window = console.at(20, 70);
    view.follow(window, 12, 40);
    Display shown = view.project(window);
    ASSERT_TRUE(shown.cursorVisible);
    EXPECT_EQ(view.displayCell({shown.cursorRow, shown.cursorCol}), (TerminalPosition{20, 70}));
}

// A choice in a window larger than the view (the colour picker's sample and the
// rows down to its name): each place of it is in sight, from its first cell as
// much as fits, and the arrows are never the view's.
TEST(ScreenView, AChoiceInAWindowIsFollowedAndTheArrowsAreKeys) {
    const TerminalSize sizes[] = {{12, 40}, {20, 60}, {22, 80}, {25, 80}};
    constexpr int NameRow = 20;
    for (const TerminalSize& size : sizes) {
        SCOPED_TRACE(std::to_string(size.columns) + "x" + std::to_string(size.rows));
        Console console;
        ScreenView view;
        for (int row = 3; row <= 18; ++row)
            for (int col = 17; col <= 62; col += 3) {
                SCOPED_TRACE(std::to_string(row) + "," + std::to_string(col));
                console.screen.keepInSight(2, 22, 15, 66);
                console.screen.setCursor(HiddenCursor);
                console.screen.keepChoiceInSight(row, NameRow, col, col + 2);
                console.screen.present();
                view.follow(console.platform.lastFrame(), size.rows, size.columns);
                const TerminalPosition corner = *view.displayCell({1, 1});
                const int lastRowShown = corner.row + view.rows() - 2,
                          lastColumnShown = corner.col + view.columns() - 1;
                EXPECT_TRUE(corner.row <= row && lastRowShown >= std::min(NameRow, row + view.rows() - 2))
                    << "rows " << corner.row << "-" << lastRowShown;
                EXPECT_TRUE(corner.col <= col && lastColumnShown >= col + 2)
                    << "columns " << corner.col << "-" << lastColumnShown;
                EXPECT_FALSE(view.pan(1, 0) || view.pan(-1, 0) || view.pan(0, 1) || view.pan(0, -1));
            }
    }
}

}  // namespace
}  // namespace pcs
