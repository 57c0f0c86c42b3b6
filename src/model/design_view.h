// The painting of the canvas into the text view (the display's rows above the label line):
// which part of the canvas the view shows, the one mapping between canvas and
// view coordinates, and the repaints. putAtCursor is the one way a typed
// character enters the design and the view together.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "console/screen.h"
#include "model/coordinates.h"

namespace pcs {

struct Editor;
struct Design;

// The canvas cells shown in the view, from `origin` at the view's top left.
struct DesignView {
    CanvasCoord origin;
    int rows = TextRows;
    int columns = ScreenColumns;

    ViewCoord toView(CanvasCoord cell) const {
        return {.row = cell.row - origin.row + 1, .column = cell.column - origin.column + 1};
    }
    CanvasCoord toCanvas(ViewCoord cell) const {
        return {.row = cell.row + origin.row - 1, .column = cell.column + origin.column - 1};
    }
    // Where the view shows a canvas cell; nothing when it does not.
    std::optional<ViewCoord> shown(CanvasCoord cell) const {
        const ViewCoord at = toView(cell);
        if (at.row < 1 || at.row > rows || at.column < 1 || at.column > columns) return std::nullopt;
        return at;
    }
};

// The display and the view fitted to the window and the canvas (a redraw does it).
void fitView(Editor& editor);
// After a resize (else nothing): the view fitted again and painted, behind the
// page when one is up. Every wait for a key calls it.
void refitView(Editor& editor);
// "Row 12 Col 40  160x500": the cursor's place and the canvas's size, beside the labels.
std::string positionText(const Editor& editor);
// Moves the view as little as it can to show the cursor, within the canvas;
// true when it moved (the view is then to be painted again).
bool followCursor(Editor& editor);
// Every row of the view painted again from the canvas, blank beyond its edges.
void paintView(Editor& editor);
void putAtCursor(Editor& editor);
// "NAME - panelcraftsmith - 100x40 - Row 12 Col 40": what the terminal's title
// says; a redraw and every move of the cursor name the window so.
std::string windowTitle(const Editor& editor);
// The cursor's place and the canvas's size beside the labels and in the title.
void showPlace(Editor& editor);
void redraw(Editor& editor);
void redrawAndLeaveMode(Editor& editor);
// redraw for the Redraw keys: the terminal is sent a whole frame, not a diff.
void redrawWholeFrame(Editor& editor);
// Repaints one canvas row in place, each cell as its glyph in its attribute,
// blank beyond the canvas's edges: a control byte is shown, never acted on.
void repaintRow(Editor& editor, int row);
// The canvas's cell, or a blank in 07h where the view reaches past its edges.
Cell cellOrBlank(const Design& design, CanvasCoord cell);
// Repaints a canvas row's cells in the view, each as its glyph.
void repaintCells(Editor& editor, int row);
// Shows the design's iCE setting and the current attribute's mark on the display.
void showColourState(Editor& editor);
// Puts the visible cursor on (CursorRow, CursorCol): putAtCursor with nothing pending.
void showCursor(Editor& editor);
// The cursor's cell in the view.
ViewCoord cursorInView(const Editor& editor);

}  // namespace pcs
