// Cursor movement and single-cell edits. Every step wraps: rows 24 and 1 are
// neighbours, column 80 goes on at column 1 of the next row, and the last cell
// is followed by the first. Cells change only through putAtCursor.
#pragma once

namespace pcs {

struct Editor;
struct Design;

// The step rules: they move CursorRow/CursorCol and write nothing.
void stepUp(Design& design);
void stepDown(Design& design);
void stepLeft(Design& design);
void stepRight(Design& design);

void cursorUp(Editor& editor);
void cursorDown(Editor& editor);
void cursorLeft(Editor& editor);
void cursorRight(Editor& editor);
void eraseUp(Editor& editor);
void eraseDown(Editor& editor);
void eraseLeft(Editor& editor);
void eraseRight(Editor& editor);
void typeChar(Editor& editor);
void newLine(Editor& editor);
void tabRight(Editor& editor);
void insertChar(Editor& editor);
void deleteChar(Editor& editor);

}  // namespace pcs
