#include "model/design.h"

#include <algorithm>

#include "model/editor.h"

namespace pcs {

Design::Design() {
    for (std::string& r : EditScreen) r.assign(DesignColumns, ' ');
}

void Design::clear() {
    for (int r = 1; r <= DesignRows; ++r) setRow(r, "");
    markSaved();
}

void Design::storeCells(int r, int c, std::string_view bytes) {
    std::string& target = EditScreen[r - 1];
    std::size_t start = static_cast<std::size_t>(c - 1);
    std::size_t count = std::min(bytes.size(), DesignColumns - start);
    for (std::size_t i = 0; i < count; ++i) {
        if (target[start + i] == bytes[i]) continue;
        history.record({.row = static_cast<std::uint8_t>(r),
                        .column = static_cast<std::uint8_t>(start + i + 1),
                        .before = target[start + i],
                        .after = bytes[i]});
        target[start + i] = bytes[i];
    }
    changedSinceSave = true;
}

void Design::setRow(int r, std::string_view text) {
    std::string padded(text.substr(0, DesignColumns));
    padded.resize(DesignColumns, ' ');
    storeCells(r, 1, padded);
}

void Design::replaceAll(const ScreenFileRows& rows) {
    for (int r = 1; r <= DesignRows; ++r) setRow(r, rows[r - 1]);
    markSaved();
}

void Design::markSaved() {
    history.markSaved();
    changedSinceSave = false;
}

CursorCell Design::cursorCell() const {
    return {.row = static_cast<std::uint8_t>(CursorRow), .column = static_cast<std::uint8_t>(CursorCol)};
}

void Design::replay(const StepReplay& step) {
    for (const CellWrite& cell : step.cells) EditScreen[cell.row - 1][cell.column - 1] = cell.byte;
    CursorRow = step.cursor.row;
    CursorCol = step.cursor.column;
    history.closeStep(cursorCell());  // the next step begins where this one left the cursor
    changedSinceSave = !history.atSavedState();
}

std::optional<StepReplay> Design::undoStep() {
    std::optional<StepReplay> step = history.undo(cursorCell());
    if (step) replay(*step);
    return step;
}

std::optional<StepReplay> Design::redoStep() {
    std::optional<StepReplay> step = history.redo(cursorCell());
    if (step) replay(*step);
    return step;
}

void putAtCursor(Editor& editor) {
    Design& d = editor.design;
    editor.screen.setCursor({.row = d.CursorRow, .column = d.CursorCol});
    if (d.PenChar.empty()) return;
    editor.screen.printText(d.PenChar);
    d.storeCells(d.CursorRow, d.CursorCol, d.PenChar);
    d.PenChar.clear();
}

void showCursor(Editor& editor) {
    editor.screen.setCursor({.row = editor.design.CursorRow, .column = editor.design.CursorCol});
}

void repaintRow(Editor& editor, int row) {
    editor.screen.setCursor({.row = row, .column = 1});
    editor.screen.printText(editor.design.row(row));
}

void redraw(Editor& editor) {
    Screen& screen = editor.screen;
    screen.clearScreen();
    screen.setCursor(HiddenCursor);
    screen.setCursor({.row = 1, .column = 1});
    for (int r = 1; r <= DesignRows; ++r) repaintRow(editor, r);
    CursorPlacement cursor = BlockCursor;
    cursor.row = editor.design.CursorRow;
    cursor.column = editor.design.CursorCol;
    screen.setCursor(cursor);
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
