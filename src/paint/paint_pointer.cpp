#include "paint/paint_pointer.h"

#include <optional>

#include "model/editor.h"
#include "paint/joining_pen.h"
#include "paint/paint_points.h"
#include "paint/paint_strokes.h"
#include "paint/shape_points.h"

namespace pcs {
namespace {

// A whole cell: both its point rows with the half-block brush.
void paintCell(Editor& editor, CanvasCoord cell, DesignTarget& design) {
    if (editor.paint.brush != Brush::HalfBlock)
        return paintPoint(editor, {cell.row, cell.column}, Stroke::Paint, design);
    paintPoint(editor, {2 * cell.row - 1, cell.column}, Stroke::Paint, design);
    paintPoint(editor, {2 * cell.row, cell.column}, Stroke::Paint, design);
}

void startPointerStroke(Editor& editor) {
    liftBrush(editor);
    editor.design.beginChangeGroup();
    editor.paint.strokeCells.clear();
    editor.paint.strokeBellRung = false;
}

// The joining-lines brush's pen goes down at a press and draws where a drag takes it.
void joinWithPointer(Editor& editor, CanvasCoord at, bool dragged) {
    if (dragged) return joinPenTo(editor, {at.row, at.column});
    startPointerStroke(editor);
    editor.design.CursorRow = at.row;
    editor.design.CursorCol = at.column;
    joinPenDown(editor);
}

void followPointer(Editor& editor, const ClickedCell& event) {
    Design& d = editor.design;
    const CanvasCoord at = editor.view.toCanvas({.row = event.row, .column = event.col});
    if (at.row < 1 || at.row > d.rows() || at.column < 1 || at.column > d.columns()) return;  // past a small canvas
    PaintState& paint = editor.paint;
    DesignTarget design(editor);
    if (paint.brush == Brush::JoiningLines) {
        joinWithPointer(editor, at, event.dragged && paint.pointerAt);
    } else if (!event.dragged || !paint.pointerAt) {
        startPointerStroke(editor);
        paintCell(editor, at, design);
    } else {
        const Shape joining{.kind = ShapeKind::Line, .from = *paint.pointerAt, .to = {at.row, at.column}};
        forEachShapePoint(joining, [&](PaintPoint cell) {
            if (cell != *paint.pointerAt) paintCell(editor, {.row = cell.row, .column = cell.column}, design);
        });
    }
    paint.pointerAt = PaintPoint{at.row, at.column};
    d.CursorRow = at.row;
    d.CursorCol = at.column;
}

}  // namespace

void paintWithPointer(Editor& editor) {
    while (std::optional<ClickedCell> event = editor.keyboard.takePointer()) followPointer(editor, *event);
}

}  // namespace pcs
