#include "commands/cursor_edits.h"

#include <vector>

#include "model/editor.h"

namespace pcs {
namespace {

constexpr int TabSteps = 8;

using StepRule = void (*)(Design&);

void moveCursor(Editor& editor, StepRule step) {
    step(editor.design);
    putAtCursor(editor);
}

// The cell moved ONTO is blanked; the one left is not touched.
void eraseMove(Editor& editor, StepRule step) {
    step(editor.design);
    editor.design.PenChar = " ";
    putAtCursor(editor);
    showCursor(editor);
}

}  // namespace

void stepUp(Design& d) {
    if (--d.CursorRow < 1) d.CursorRow = d.rows();
}

void stepDown(Design& d) {
    if (++d.CursorRow > d.rows()) d.CursorRow = 1;
}

void stepLeft(Design& d) {
    if (--d.CursorCol >= 1) return;
    d.CursorCol = d.columns();
    if (--d.CursorRow < 1) d.CursorRow = d.rows();
}

void stepRight(Design& d) {
    if (++d.CursorCol <= d.columns()) return;
    d.CursorCol = 1;
    if (++d.CursorRow > d.rows()) d.CursorRow = 1;
}

void cursorUp(Editor& editor) { moveCursor(editor, stepUp); }
void cursorDown(Editor& editor) { moveCursor(editor, stepDown); }
void cursorLeft(Editor& editor) { moveCursor(editor, stepLeft); }
void cursorRight(Editor& editor) { moveCursor(editor, stepRight); }

void eraseUp(Editor& editor) { eraseMove(editor, stepUp); }
void eraseDown(Editor& editor) { eraseMove(editor, stepDown); }
void eraseLeft(Editor& editor) { eraseMove(editor, stepLeft); }
void eraseRight(Editor& editor) { eraseMove(editor, stepRight); }

void typeChar(Editor& editor) {
    putAtCursor(editor);
    stepRight(editor.design);
    showCursor(editor);
}

void newLine(Editor& editor) {
    stepDown(editor.design);
    editor.design.CursorCol = 1;
    putAtCursor(editor);
}

void tabRight(Editor& editor) {
    for (int i = 0; i < TabSteps; ++i) cursorRight(editor);
}

void insertChar(Editor& editor) {
    Design& d = editor.design;
    std::vector<Cell> row(d.rowCells(d.CursorRow).begin(), d.rowCells(d.CursorRow).end());
    row.insert(row.begin() + (d.CursorCol - 1), d.blank());
    d.setRowCells(d.CursorRow, row);  // cut back: the old last column is lost
    repaintRow(editor, d.CursorRow);
    showCursor(editor);
}

void deleteChar(Editor& editor) {
    Design& d = editor.design;
    std::vector<Cell> row(d.rowCells(d.CursorRow).begin(), d.rowCells(d.CursorRow).end());
    row.erase(row.begin() + (d.CursorCol - 1));
    d.setRowCells(d.CursorRow, row);  // padded with one blank at the last column
    repaintRow(editor, d.CursorRow);
    showCursor(editor);
}

}  // namespace pcs
