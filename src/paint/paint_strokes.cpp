#include "paint/paint_strokes.h"

#include <algorithm>

#include "model/editor.h"
#include "paint/joining_pen.h"
#include "paint/paint_points.h"

namespace pcs {
namespace {

void brushUnderPen(Editor& editor, Stroke stroke) {
    DesignTarget design(editor);
    paintPoint(editor, penPoint(editor), stroke, design);
}

// A key press that is no stroke of its own: a shade steps again at the next one.
void endSinglePaint(Editor& editor) {
    if (editor.paint.brushDown) return;
    editor.paint.strokeCells.clear();
    editor.paint.strokeBellRung = false;
}

void movePenBy(Editor& editor, int rows, int columns) {
    if (editor.paint.brushDown && editor.paint.brush == Brush::JoiningLines) return joinPenMove(editor, rows, columns);
    Design& d = editor.design;
    d.CursorRow = std::clamp(d.CursorRow + rows, 1, d.rows());
    d.CursorCol = std::clamp(d.CursorCol + columns, 1, d.columns());
    if (editor.paint.brushDown) brushUnderPen(editor, Stroke::Paint);
}

// Up and down by halves with the half-block brush: the other half of the cell, then the next cell's.
void movePenVertically(Editor& editor, int direction) {
    PaintState& paint = editor.paint;
    if (paint.brush != Brush::HalfBlock) return movePenBy(editor, direction, 0);
    const CellHalf towards = direction < 0 ? CellHalf::Top : CellHalf::Bottom;
    const Design& d = editor.design;
    const bool atEdge = direction < 0 ? d.CursorRow == 1 : d.CursorRow == d.rows();
    if (paint.penHalf == towards && atEdge) return;
    if (paint.penHalf == towards) {
        paint.penHalf = direction < 0 ? CellHalf::Bottom : CellHalf::Top;
        return movePenBy(editor, direction, 0);
    }
    paint.penHalf = towards;
    movePenBy(editor, 0, 0);
}

}  // namespace

void blankUnderPen(Editor& editor) {
    brushUnderPen(editor, Stroke::Blank);
    endSinglePaint(editor);
}

void toggleBrush(Editor& editor) {
    PaintState& paint = editor.paint;
    if (paint.brushDown) return liftBrush(editor);
    editor.design.beginChangeGroup();
    paint.brushDown = true;
    paint.strokeCells.clear();
    paint.strokeBellRung = false;
    if (paint.brush == Brush::JoiningLines) return joinPenDown(editor);
    brushUnderPen(editor, Stroke::Paint);
}

void liftBrush(Editor& editor) {
    PaintState& paint = editor.paint;
    if (!paint.brushDown && !paint.pointerAt) return;
    paint.brushDown = false;
    paint.pointerAt.reset();
    editor.design.endChangeGroup();
    endSinglePaint(editor);
}

void penUp(Editor& editor) { movePenVertically(editor, -1); }
void penDown(Editor& editor) { movePenVertically(editor, 1); }
void penLeft(Editor& editor) { movePenBy(editor, 0, -1); }
void penRight(Editor& editor) { movePenBy(editor, 0, 1); }

}  // namespace pcs
