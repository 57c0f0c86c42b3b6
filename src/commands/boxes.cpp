#include "commands/boxes.h"

#include "commands/box_outline.h"
#include "model/editor.h"

namespace pcs {
namespace {

enum BoxType : int { NoMark = 0, SingleBox = 1, DoubleBox = 2, SpecialBox = 3 };  // PendingBoxType

void markBox(Editor& editor, BoxType type) {
    BoxState& boxes = editor.boxes;
    boxes.PendingBoxType = type;
    boxes.BoxMarkCol = editor.design.CursorCol;
    boxes.BoxMarkRow = editor.design.CursorRow;
    editor.screen.printText("\a");  // the bell; no cell changes, the cursor stays
}

bool endIsBelowRightOfMark(const BoxState& boxes) {
    return boxes.BoxEndCol > boxes.BoxMarkCol && boxes.BoxEndRow > boxes.BoxMarkRow;
}

BoxChars charSetFor(const Editor& editor, int type) {
    if (type == SingleBox) return singleBoxChars();
    if (type == DoubleBox) return doubleBoxChars();
    return editor.graphics.SpecialBoxSet;
}

}  // namespace

void markSingleBox(Editor& editor) { markBox(editor, SingleBox); }
void markDoubleBox(Editor& editor) { markBox(editor, DoubleBox); }
void markSpecialBox(Editor& editor) { markBox(editor, SpecialBox); }

void completeBox(Editor& editor) {
    BoxState& boxes = editor.boxes;
    if (boxes.PendingBoxType == NoMark) return;
    boxes.BoxEndRow = editor.design.CursorRow;
    boxes.BoxEndCol = editor.design.CursorCol;
    if (!endIsBelowRightOfMark(boxes)) return;  // refused, never swapped: the mark stays
    boxes.BoxCharSet = charSetFor(editor, boxes.PendingBoxType);
    drawBox(editor);
}

void drawBox(Editor& editor) {
    BoxState& boxes = editor.boxes;
    Design& d = editor.design;
    if (boxes.PendingBoxType == NoMark) return;
    for (const OutlineCell& cell : boxOutline(boxes.BoxMarkRow, boxes.BoxMarkCol, boxes.BoxEndRow, boxes.BoxEndCol)) {
        d.CursorRow = cell.row;
        d.CursorCol = cell.column;
        d.PenChar = boxMember(boxes.BoxCharSet, cell.part);  // an empty member leaves the cell alone
        putAtCursor(editor);
    }
    d.CursorRow = boxes.BoxEndRow;
    d.CursorCol = boxes.BoxEndCol;
    boxes.PendingBoxType = NoMark;
    showCursor(editor);
}

}  // namespace pcs
