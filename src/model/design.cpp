#include "model/design.h"

#include <algorithm>

#include "model/editor.h"

namespace pcs {

void Design::clear() {
    for (std::string& r : EditScreen) r.assign(DesignColumns, ' ');
    changedSinceSave = false;
}

void Design::setRow(int r, std::string_view text) {
    std::string& target = row(r);
    target.assign(text.substr(0, DesignColumns));
    target.resize(DesignColumns, ' ');
    changedSinceSave = true;
}

void putAtCursor(Editor& editor) {
    Design& d = editor.design;
    editor.screen.setCursor({.row = d.CursorRow, .column = d.CursorCol});
    if (d.PenChar.empty()) return;
    editor.screen.printText(d.PenChar);
    std::string& row = d.row(d.CursorRow);
    std::size_t start = static_cast<std::size_t>(d.CursorCol - 1);
    std::size_t count = std::min(d.PenChar.size(), DesignColumns - start);
    row.replace(start, count, d.PenChar, 0, count);
    d.changedSinceSave = true;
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
