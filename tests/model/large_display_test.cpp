// The display as large as the view needs: a canvas larger than 80x24 in a window
// larger than 80x25 is shown in as much of the window as it fills, a resize fits
// the display again, pages stay 80x25 in its middle, and the cursor's place
// stands beside the labels.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "lettering/lettering_test.h"
#include "model/design_art.h"
#include "support/editor_rig.h"

namespace pcs {
namespace {

// A cell that says where it is, in a colour of its own.
Cell cellOf(int row, int column) {
    return {static_cast<std::uint8_t>('A' + (row * 7 + column) % 26),
            static_cast<std::uint8_t>(0x10 * (row % 7) + 1 + column % 15)};
}

void loadCanvas(testing::EditorRig& rig, int columns, int rows) {
    Art art = blankArt(columns, rows);
    for (int r = 1; r <= rows; ++r)
        for (int c = 1; c <= columns; ++c) art.at(r, c) = cellOf(r, c);
    takeArt(rig.editor.design, art, "", "large.xb");
    redraw(rig.editor);
}

// Every display cell above the label line shows the canvas cell the view puts there.
void expectViewShowsTheCanvas(const testing::EditorRig& rig) {
    const Display& display = rig.editor.screen.display();
    const DesignView& view = rig.editor.view;
    ASSERT_EQ(view.rows, display.rows() - 1);
    ASSERT_EQ(view.columns, display.columns());
    for (int r = 1; r < display.rows(); ++r)
        for (int c = 1; c <= display.columns(); ++c) {
            const CanvasCoord at = view.toCanvas({.row = r, .column = c});
            ASSERT_EQ(display.at(r, c), cellOrBlank(rig.editor.design, at)) << "display " << r << "," << c;
        }
    const ViewCoord cursor = cursorInView(rig.editor);
    EXPECT_EQ(display.cursorRow, cursor.row);
    EXPECT_EQ(display.cursorCol, cursor.column);
    EXPECT_TRUE(display.cursorVisible);
}

// The first display cell where two displays differ, or none; and the cursor.
void expectSameDisplay(const Display& shown, const Display& wanted) {
    ASSERT_EQ(shown.rows(), wanted.rows());
    ASSERT_EQ(shown.columns(), wanted.columns());
    for (int r = 1; r <= shown.rows(); ++r)
        for (int c = 1; c <= shown.columns(); ++c)
            ASSERT_EQ(shown.at(r, c), wanted.at(r, c)) << "display " << r << "," << c;
    EXPECT_EQ(std::make_pair(shown.cursorRow, shown.cursorCol), std::make_pair(wanted.cursorRow, wanted.cursorCol));
    EXPECT_EQ(shown.cursorVisible, wanted.cursorVisible);
}

std::string labelsOf(const testing::EditorRig& rig) {
    return rig.cells(rig.editor.screen.displayRows(), 1, ScreenColumns);
}

TEST(LargeDisplay, ACanvasSmallerThanTheWindowIsShownWholeWithItsPlaceBesideTheLabels) {
    testing::EditorRig plain;
    testing::EditorRig rig({.window = {.rows = 60, .columns = 200}});
    loadCanvas(rig, 160, 40);
    const Display& display = rig.editor.screen.display();
    ASSERT_EQ(display.rows(), 41);
    ASSERT_EQ(display.columns(), 160);
    EXPECT_EQ(rig.editor.view.origin, (CanvasCoord{.row = 1, .column = 1}));
    expectViewShowsTheCanvas(rig);
    EXPECT_EQ(labelsOf(rig), plain.row(LabelRow)) << "the labels at columns 1-80 as on 80x25";
    EXPECT_EQ(rig.cells(41, 81, 20), " Row 1 Col 1  160x40");
    rig.keys("Ctrl+PgDn Ctrl+Right");
    EXPECT_EQ(rig.cells(41, 81, 24), " Row 40 Col 160  160x40 ");
    EXPECT_EQ(rig.editor.view.origin, (CanvasCoord{.row = 1, .column = 1})) << "the whole canvas is in view";
    rig.press(clickAt(30, 150));
    EXPECT_EQ(rig.cursor(), std::make_pair(30, 150));
    EXPECT_EQ(rig.cells(41, 81, 24), " Row 30 Col 150  160x40 ");
    rig.type("x");
    EXPECT_EQ(rig.editor.design.cell(30, 150).character, 'x');
    EXPECT_EQ(rig.cells(30, 150, 1), "x");
}

// Where the display has fewer cells right of the labels than the place needs,
// it loses whole parts from its end: a size cut to "100x4" would name another canvas.
TEST(LargeDisplay, ThePlaceBesideTheLabelsLosesWholePartsWhereItDoesNotFit) {
    testing::EditorRig rig({.window = {.rows = 60, .columns = 200}});
    loadCanvas(rig, 100, 40);
    const struct {
        const char* keys;
        std::string shown;  // display columns 81-100
    } cases[] = {
        {"Right Right", " Row 1 Col 3  100x40"},
        {"Ctrl+PgDn Ctrl+Right", " Row 40 Col 100     "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        rig.keys(c.keys);
        EXPECT_EQ(rig.cells(41, 81, 20), c.shown);
    }
}

// The display's size from the window's and the canvas's, and back again.
TEST(LargeDisplay, AResizeFitsTheDisplayAndTheViewAgain) {
    testing::EditorRig rig({.window = {.rows = 60, .columns = 200}});
    loadCanvas(rig, 160, 500);
    rig.keys("Ctrl+Down Ctrl+Down Ctrl+Down Right Right");
    const struct {
        WindowSize window;
        int rows, columns;  // of the display
    } cases[] = {
        {{.rows = 30, .columns = 120}, 30, 120}, {{.rows = 12, .columns = 40}, 25, 80},
        {{.rows = 25, .columns = 80}, 25, 80},   {{.rows = 60, .columns = 200}, 60, 160},
        {{.rows = 100, .columns = 90}, 100, 90},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.window.columns) + "x" + std::to_string(c.window.rows));
        rig.resize(c.window);
        EXPECT_EQ(rig.editor.screen.displayRows(), c.rows);
        EXPECT_EQ(rig.editor.screen.displayColumns(), c.columns);
        EXPECT_EQ(rig.cursor(), std::make_pair(178, 3));
        expectViewShowsTheCanvas(rig);
        EXPECT_EQ(rig.cells(c.rows, 1, 5), "1Help");
    }
    rig.keys("Ctrl+Down");  // a view's height is the display's now
    EXPECT_EQ(rig.cursor(), std::make_pair(178 + 99, 3));
}

TEST(LargeDisplay, AnEightyByTwentyFourDesignKeepsTheEightyByTwentyFiveDisplay) {
    testing::EditorRig plain;
    testing::EditorRig rig({.window = {.rows = 60, .columns = 200}});
    rig.type("hello");
    plain.type("hello");
    EXPECT_EQ(rig.editor.screen.displayRows(), ScreenRows);
    EXPECT_EQ(rig.editor.screen.displayColumns(), ScreenColumns);
    for (int r = 1; r <= ScreenRows; ++r) EXPECT_EQ(rig.row(r), plain.row(r)) << "row " << r;
    EXPECT_EQ(rig.editor.screen.display().besideLabels, "Row 1 Col 6  80x24") << "for the frame beside the labels";
}

// A help page on a large display stands in its middle over the view, as the
// page of an 80x25 display stands over the design there; leaving it gives the
// view back whole.
TEST(LargeDisplay, AHelpPageIsCentredAndGivesTheViewBack) {
    testing::EditorRig rig({.window = {.rows = 60, .columns = 200}});
    loadCanvas(rig, 160, 500);
    const int top = (59 - TextRows) / 2, left = (160 - ScreenColumns) / 2;
    // The same cells under the page on an 80x25 display.
    testing::EditorRig plain;
    Art under = blankArt(ScreenColumns, TextRows);
    for (int r = 1; r <= TextRows; ++r)
        for (int c = 1; c <= ScreenColumns; ++c) under.at(r, c) = cellOf(top + r, left + c);
    takeArt(plain.editor.design, under, "", "under.xb");
    redraw(plain.editor);
    plain.keys("F1");
    rig.keys("F1");
    const Display& shown = rig.editor.screen.display();
    const Display& page = plain.editor.screen.display();
    for (int r = 1; r <= TextRows; ++r)
        for (int c = 1; c <= ScreenColumns; ++c) ASSERT_EQ(shown.at(top + r, left + c), page.at(r, c)) << r << "," << c;
    EXPECT_EQ(shown.at(top, left + 1), cellOf(top, left + 1)) << "the view above the page";
    EXPECT_EQ(labelsOf(rig), plain.row(LabelRow));
    rig.resize({.rows = 40, .columns = 140});  // the page moves to the middle of the new display
    testing::EditorRig there({.window = {.rows = 40, .columns = 140}});
    loadCanvas(there, 160, 500);
    there.keys("F1");
    expectSameDisplay(shown, there.editor.screen.display());
    rig.keys("Space Space");
    expectViewShowsTheCanvas(rig);
}

// A window's clicks are in page cells: the colour picker's sample clicked where
// the centred page shows it; a label clicked on the display's last row.
TEST(LargeDisplay, AClickOnACentredWindowActsOnItsPageCell) {
    testing::EditorRig rig({.window = {.rows = 60, .columns = 200}});
    loadCanvas(rig, 160, 500);
    const int top = (59 - TextRows) / 2, left = (160 - ScreenColumns) / 2;
    constexpr int GreenOnRedRow = 3 + 4, GreenOnRedColumn = 17 + 2 * 3 + 2;  // as on an 80x25 display
    rig.keys("Alt+a");
    rig.press(clickAt(GreenOnRedRow, GreenOnRedColumn));  // the page's cell, not where the page stands
    EXPECT_EQ(rig.editor.design.currentAttribute, TextAttribute) << "nothing of the picker there";
    rig.press(clickAt(top + GreenOnRedRow, left + GreenOnRedColumn));
    EXPECT_EQ(rig.editor.design.currentAttribute, 0x42);
    EXPECT_EQ(rig.cursor(), std::make_pair(1, 1)) << "the click was the picker's";
    rig.press(clickAt(60, 2));  // 1Help on the label line: the main help, in the middle
    EXPECT_NE(rig.cells(top + 2, left + 1, ScreenColumns).find("<< Function Keys >>"), std::string::npos);
}

// The keys typed in a window of 200x60 and then resized to each size, against
// the same keys typed in a window of that size from the start, on a large
// canvas and on an 80x24 design.
void expectResizesShowWhatStartingThereShows(const char* keys) {
    const WindowSize sizes[] = {{.rows = 30, .columns = 120},
                                {.rows = 12, .columns = 40},
                                {.rows = 25, .columns = 80},
                                {.rows = 60, .columns = 200}};
    const ArtSize canvases[] = {{.width = 160, .height = 500}, {.width = 80, .height = 24}};
    for (const ArtSize& canvas : canvases) {
        SCOPED_TRACE("canvas " + std::to_string(canvas.width) + "x" + std::to_string(canvas.height));
        auto startedIn = [&](WindowSize window) {
            auto rig = std::make_unique<testing::EditorRig>(testing::RigOptions{.window = window});
            rig->editor.lettering.shelf = testing::lettering::shelfOf(testing::lettering::testShelfFonts());
            loadCanvas(*rig, canvas.width, canvas.height);
            rig->keys(keys);
            return rig;
        };
        const auto rig = startedIn({.rows = 60, .columns = 200});
        for (const WindowSize& size : sizes) {
            SCOPED_TRACE("window " + std::to_string(size.columns) + "x" + std::to_string(size.rows));
            rig->resize(size);
            expectSameDisplay(rig->editor.screen.display(), startedIn(size)->editor.screen.display());
        }
    }
}

// A resize shows what a window of the new size shows: each mode's view, and a
// page, menu or box that is up in the new middle with the view around it (and
// under its shadow) painted from the canvas as when it opened.
TEST(LargeDisplay, AResizeShowsWhatAWindowOfThatSizeShows) {
    const struct {
        const char* shown;
        const char* keys;
    } cases[] = {
        // Modes.
        {"main", "Right Down a b"},
        {"graphics", "F8 Right Down"},
        {"line draw", "F6 Right Right Down Down"},
        {"block marking", "Alt+B Right Right Down"},
        {"floating block", "Alt+B Right Right Down F9 Right Down"},
        {"paint, an open rectangle", "Alt+D F8 Right Right Down Down"},
        {"lettering", "Alt+L Enter H I"},
        // Pages, menus and boxes.
        {"main help", "F1"},
        {"main help's second page", "F1 Space"},
        {"file menu", "F2"},
        {"file name question", "F2 F2"},
        {"exit question", "F10"},
        {"canvas box", "Right Down Alt+S"},
        {"special box menu", "F3"},
        {"colour picker", "Alt+A"},
        {"graphics help", "F8 F1"},
        {"line draw help", "F6 F1"},
        {"block help while marking", "Alt+B Right Down F1"},
        {"paint help", "Alt+D F1"},
        {"glyph grid", "Alt+D Alt+G"},
        {"paint help over an open rectangle", "Alt+D F8 Right Right Down Down F1"},
        {"paint colour picker", "Alt+D Alt+A"},
        {"font list", "Alt+L"},
        {"lettering help", "Alt+L Enter F1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        expectResizesShowWhatStartingThereShows(c.keys);
    }
}

}  // namespace
}  // namespace pcs
