/*
 * Keeps the text view in step with the canvas and the edit cursor. followCursor shifts the view's
 * origin and reports whether it did, so that putAtCursor and showCursor repaint the whole view
 * only then. Painting goes row by row down to repaintCells, which maps one canvas row through the
 * view and sends it to the screen. The view's size has to be settled before the origin, and the
 * origin before cursorInView is asked, since each is worked out from the one before.
 */
#include "model/design_view.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "model/editor.h"

namespace pcs {

ViewCoord cursorInView(const Editor& editor) {
    return editor.view.toView({.row = editor.design.CursorRow, .column = editor.design.CursorCol});
}

bool followCursor(Editor& editor) {
    DesignView& view = editor.view;
    const Design& d = editor.design;
    // As little as it can: the cursor just inside the view's edge it crossed.
    auto follow = [](int first, int shown, int cursor, int last) {
        // The cursor must lie between first and first + shown - 1. With 20 rows shown from row 1
        // and the cursor on row 25, first becomes 25 - 20 + 1 = 6; with the cursor still in sight
        // it stays as it is.
        first = std::clamp(first, cursor - shown + 1, cursor);
        // Keeps the view from running past the canvas's end. For a canvas smaller than the view,
        // last - shown + 1 is zero or less, and max makes the start 1.
        return std::clamp(first, 1, std::max(1, last - shown + 1));
    };
    const CanvasCoord origin{.row = follow(view.origin.row, view.rows, d.CursorRow, d.rows()),
                             .column = follow(view.origin.column, view.columns, d.CursorCol, d.columns())};
    if (origin == view.origin) return false;
    view.origin = origin;
    return true;
}

void fitView(Editor& editor) {
    editor.screen.fitCanvas(editor.design.rows(), editor.design.columns());
    editor.screen.takeViewRefit();  // done here
    editor.view.rows = editor.screen.viewRows();
    editor.view.columns = editor.screen.displayColumns();
}

void refitView(Editor& editor) {
    if (!editor.screen.takeViewRefit()) return;
    const bool shown = editor.screen.showsView();
    fitView(editor);
    followCursor(editor);
    if (!shown) {  // a page is up: the view around it as when it opened, the page over it
        const Screen::BehindPage behind(editor.screen);
        paintView(editor);
        // Returns before showCursor, which would put the visible cursor on the canvas while the
        // page is up.
        return;
    }
    paintView(editor);
    showCursor(editor);
}

std::string positionText(const Editor& editor) {
    const Design& d = editor.design;
    return "Row " + std::to_string(d.CursorRow) + " Col " + std::to_string(d.CursorCol) + "  " +
           std::to_string(d.columns()) + "x" + std::to_string(d.rows());
}

void showPlace(Editor& editor) {
    editor.screen.setBesideLabels(positionText(editor));
    editor.platform.setTitle(windowTitle(editor));  // sent only when it changed
}

void paintView(Editor& editor) {
    for (int r = 1; r <= editor.view.rows; ++r) repaintRow(editor, editor.view.toCanvas({.row = r, .column = 1}).row);
}

void putAtCursor(Editor& editor) {
    Design& d = editor.design;
    if (followCursor(editor)) paintView(editor);
    const ViewCoord at = cursorInView(editor);
    editor.screen.setViewCursor({.row = at.row, .column = at.column});
    // The screen's cursor is already on the cell, so the character is drawn there. Storing it
    // keeps canvas and view alike, and clearing PenChar stops the next call from entering it
    // again.
    if (!d.PenChar.empty()) {
        editor.screen.printText(d.PenChar, d.currentAttribute);
        d.storeText(d.CursorRow, d.CursorCol, d.PenChar);
        d.PenChar.clear();
    }
    showPlace(editor);
    editor.screen.setTypingAttribute(d.currentAttribute);
}

void showCursor(Editor& editor) {
    if (followCursor(editor)) paintView(editor);
    const ViewCoord at = cursorInView(editor);
    editor.screen.setViewCursor({.row = at.row, .column = at.column});
    showPlace(editor);
    editor.screen.setTypingAttribute(editor.design.currentAttribute);
}

void repaintRow(Editor& editor, int row) { repaintCells(editor, row); }

Cell cellOrBlank(const Design& design, CanvasCoord cell) {
    if (cell.row < 1 || cell.row > design.rows() || cell.column < 1 || cell.column > design.columns())
        return {BlankCharacter, TextAttribute};
    return design.cell(cell.row, cell.column);
}

void repaintCells(Editor& editor, int row) {
    const DesignView& view = editor.view;
    // Asked with the view's own first column, so only the row can be out of sight. With the origin
    // at row 11, canvas row 15 is view row 5, and row 10 is not painted.
    const std::optional<ViewCoord> start = view.shown({.row = row, .column = view.origin.column});
    if (!start) return;
    std::vector<Cell> cells;
    for (int viewColumn = 1; viewColumn <= view.columns; ++viewColumn)
        cells.push_back(cellOrBlank(editor.design, view.toCanvas({.row = start->row, .column = viewColumn})));
    editor.screen.paintCells(start->row, 1, cells);
}

void showColourState(Editor& editor) {
    editor.screen.setIceColours(editor.design.iceColours());
    std::uint8_t current = editor.design.currentAttribute;
    // The plain attribute gets no mark.
    editor.screen.setAttributeMark(current == PlainAttribute ? std::nullopt : std::optional<std::uint8_t>(current));
}

std::string windowTitle(const Editor& editor) {
    const ArtSize size = editor.design.canvas().size();
    const std::string& name = editor.files.CurrentFileName;
    const Design& d = editor.design;
    return (name.empty() ? std::string("panelcraftsmith") : name + " - panelcraftsmith") + " - " +
           std::to_string(size.width) + "x" + std::to_string(size.height) + " - Row " + std::to_string(d.CursorRow) +
           " Col " + std::to_string(d.CursorCol);
}

void redraw(Editor& editor) {
    Screen& screen = editor.screen;
    showColourState(editor);
    fitView(editor);
    screen.clearScreen();
    screen.setCursor(HiddenCursor);
    screen.setCursor({.row = 1, .column = 1});
    // The result is not needed, as the whole view is painted next. fitView has to come first
    // because the size it sets decides how far the origin moves.
    followCursor(editor);
    paintView(editor);
    const ViewCoord at = cursorInView(editor);
    CursorPlacement cursor = BlockCursor;
    cursor.row = at.row;
    cursor.column = at.column;
    screen.setViewCursor(cursor);
    showPlace(editor);
    screen.setTypingAttribute(editor.design.currentAttribute);
}

void redrawWholeFrame(Editor& editor) {
    redraw(editor);
    editor.screen.requestFullFrame();  // the user's way to mend a garbled terminal
}

void redrawAndLeaveMode(Editor& editor) {
    redraw(editor);
    editor.design.RestoreMainKeys = true;
    editor.design.LeaveMode = true;
}

}  // namespace pcs
