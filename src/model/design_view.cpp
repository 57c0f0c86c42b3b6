#include "model/design_view.h"

#include <string>
#include <string_view>
#include <vector>

#include "model/editor.h"

namespace pcs {

ViewCoord cursorInView(const Editor& editor) {
    return editor.view.toView({.row = editor.design.CursorRow, .column = editor.design.CursorCol});
}

void putAtCursor(Editor& editor) {
    Design& d = editor.design;
    const ViewCoord at = cursorInView(editor);
    editor.screen.setCursor({.row = at.row, .column = at.column});
    if (!d.PenChar.empty()) {
        editor.screen.printText(d.PenChar, d.currentAttribute);
        d.storeText(d.CursorRow, d.CursorCol, d.PenChar);
        d.PenChar.clear();
    }
    editor.screen.setTypingAttribute(d.currentAttribute);
}

void showCursor(Editor& editor) {
    const ViewCoord at = cursorInView(editor);
    editor.screen.setCursor({.row = at.row, .column = at.column});
    editor.screen.setTypingAttribute(editor.design.currentAttribute);
}

void repaintRow(Editor& editor, int row) {
    const Design& d = editor.design;
    const DesignView& view = editor.view;
    const std::optional<ViewCoord> start = view.shown({.row = row, .column = view.origin.column});
    if (!start) return;
    editor.screen.setCursor({.row = start->row, .column = 1});
    // Each byte on its own: one that acts when printed moves the cursor, and the
    // attribute still goes with its own character.
    for (int c = view.origin.column; c < view.origin.column + view.columns; ++c) {
        const Cell cell = d.cell(row, c);
        const char character = static_cast<char>(cell.character);
        editor.screen.printText(std::string_view(&character, 1), cell.attribute);
    }
}

// The row's cells in the view as glyphs, runs of one attribute together.
void repaintCells(Editor& editor, int row) {
    const DesignView& view = editor.view;
    const std::optional<ViewCoord> start = view.shown({.row = row, .column = view.origin.column});
    if (!start) return;
    std::string run;
    int runStart = 1;
    std::uint8_t runAttribute = 0;
    for (int viewColumn = 1; viewColumn <= view.columns; ++viewColumn) {
        const Cell cell = editor.design.cell(row, view.toCanvas({.row = start->row, .column = viewColumn}).column);
        if (!run.empty() && cell.attribute != runAttribute) {
            editor.screen.fastPrint(run, start->row, runStart, runAttribute);
            run.clear();
        }
        if (run.empty()) {
            runStart = viewColumn;
            runAttribute = cell.attribute;
        }
        run += static_cast<char>(cell.character);
    }
    editor.screen.fastPrint(run, start->row, runStart, runAttribute);
}

void showColourState(Editor& editor) {
    editor.screen.setIceColours(editor.design.iceColours());
    std::uint8_t current = editor.design.currentAttribute;
    editor.screen.setAttributeMark(current == PlainAttribute ? std::nullopt : std::optional<std::uint8_t>(current));
}

void redraw(Editor& editor) {
    Screen& screen = editor.screen;
    const DesignView& view = editor.view;
    showColourState(editor);
    screen.clearScreen();
    screen.setCursor(HiddenCursor);
    screen.setCursor({.row = 1, .column = 1});
    for (int r = view.origin.row; r < view.origin.row + view.rows; ++r) repaintRow(editor, r);
    const ViewCoord at = cursorInView(editor);
    CursorPlacement cursor = BlockCursor;
    cursor.row = at.row;
    cursor.column = at.column;
    screen.setCursor(cursor);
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
