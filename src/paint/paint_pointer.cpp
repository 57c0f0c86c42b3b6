#include "paint/paint_pointer.h"

#include <optional>
#include <utility>

#include "model/editor.h"
#include "paint/joining_pen.h"
#include "paint/paint_points.h"
#include "paint/paint_strokes.h"
#include "paint/shape_points.h"

namespace pcs {
namespace {

// A whole cell: both its point rows with the half-block brush.
void paintCell(Editor& editor, CanvasCoord cell, Stroke stroke, DesignTarget& design) {
    if (editor.paint.brush != Brush::HalfBlock) return paintPoint(editor, {cell.row, cell.column}, stroke, design);
    paintPoint(editor, {2 * cell.row - 1, cell.column}, stroke, design);
    paintPoint(editor, {2 * cell.row, cell.column}, stroke, design);
}

// The half-block brush's point of a cell's half.
PaintPoint halfPoint(PaintPoint cell, CellHalf half) {
    return {.row = 2 * cell.row - (half == CellHalf::Top ? 1 : 0), .column = cell.column};
}

// The half the pointer is on, where the terminal said and the brush paints halves.
std::optional<CellHalf> halfUnder(const Editor& editor, const ClickedCell& event) {
    if (editor.paint.brush != Brush::HalfBlock || event.half == PointerHalf::Whole) return std::nullopt;
    return event.half == PointerHalf::Top ? CellHalf::Top : CellHalf::Bottom;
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

// From the point the drag reached last to this one, in halves where both are
// halves, in cells otherwise; the last one is painted already.
void joinToPointer(Editor& editor, PaintPoint cell, std::optional<CellHalf> half, Stroke stroke, DesignTarget& design) {
    const PaintState& paint = editor.paint;
    if (half && paint.pointerHalf) {
        const PaintPoint last = halfPoint(*paint.pointerAt, *paint.pointerHalf);
        const Shape joining{.kind = ShapeKind::Line, .from = last, .to = halfPoint(cell, *half)};
        forEachShapePoint(joining, [&](PaintPoint point) {
            if (point != last) paintPoint(editor, point, stroke, design);
        });
        return;
    }
    const Shape joining{.kind = ShapeKind::Line, .from = *paint.pointerAt, .to = cell};
    forEachShapePoint(joining, [&](PaintPoint point) {
        if (point != *paint.pointerAt) paintCell(editor, {.row = point.row, .column = point.column}, stroke, design);
    });
}

void paintFreehand(Editor& editor, PaintPoint cell, const ClickedCell& event) {
    PaintState& paint = editor.paint;
    const std::optional<CellHalf> half = halfUnder(editor, event);
    const Stroke stroke = event.button == PointerButton::Right ? Stroke::Blank : Stroke::Paint;
    DesignTarget design(editor);
    if (paint.brush == Brush::JoiningLines && stroke == Stroke::Paint) {
        joinWithPointer(editor, {cell.row, cell.column}, event.dragged && paint.pointerAt);
    } else if (!event.dragged || !paint.pointerAt) {
        startPointerStroke(editor);
        if (half) paintPoint(editor, halfPoint(cell, *half), stroke, design);
        else paintCell(editor, {.row = cell.row, .column = cell.column}, stroke, design);
    } else {
        joinToPointer(editor, cell, half, stroke, design);
    }
    paint.pointerAt = cell;
    paint.pointerHalf = half;
    if (half) paint.penHalf = *half;
}

// The pen to the pointer: onto the half it is on, or a cell's top half where
// the terminal reports cells only (a shape's end with the half-block brush).
void movePenToPointer(Editor& editor, PaintPoint cell, const ClickedCell& event) {
    editor.design.CursorRow = cell.row;
    editor.design.CursorCol = cell.column;
    editor.paint.penHalf = halfUnder(editor, event).value_or(CellHalf::Top);
}

void placeShape(Editor& editor, PaintPoint cell, const ClickedCell& event) {
    PaintState& paint = editor.paint;
    movePenToPointer(editor, cell, event);
    if (event.dragged && paint.shapeFollowsPointer) return;
    liftBrush(editor);
    paint.openShape->from = penPoint(editor);
    paint.shapeFollowsPointer = true;
}

std::optional<PaintPoint> canvasCellOf(const Editor& editor, const ClickedCell& event) {
    if (event.row == 0) return std::nullopt;  // a release off the display
    const Design& d = editor.design;
    const CanvasCoord at = editor.view.toCanvas({.row = event.row, .column = event.col});
    if (at.row < 1 || at.row > d.rows() || at.column < 1 || at.column > d.columns()) return std::nullopt;
    return PaintPoint{at.row, at.column};
}

// The release ends the stroke, or draws the shape the press placed where it is let go.
void releasePointer(Editor& editor, const ClickedCell& event) {
    PaintState& paint = editor.paint;
    liftBrush(editor);
    if (!paint.openShape || !std::exchange(paint.shapeFollowsPointer, false)) return;
    if (const std::optional<PaintPoint> cell = canvasCellOf(editor, event)) movePenToPointer(editor, *cell, event);
    editor.design.stepBoundary();
    endShape(editor);
    editor.design.stepBoundary();
}

void followPointer(Editor& editor, const ClickedCell& event) {
    if (event.released) return releasePointer(editor, event);
    const std::optional<PaintPoint> cell = canvasCellOf(editor, event);
    if (!cell) return;  // past a small canvas
    if (event.button == PointerButton::Left && editor.paint.openShape) return placeShape(editor, *cell, event);
    paintFreehand(editor, *cell, event);
    editor.design.CursorRow = cell->row;
    editor.design.CursorCol = cell->column;
}

}  // namespace

void paintWithPointer(Editor& editor) {
    while (std::optional<ClickedCell> event = editor.keyboard.takePointer()) followPointer(editor, *event);
}

PointerHalvesWanted::PointerHalvesWanted(Editor& editor) : editor_(editor) { editor_.platform.wantPointerHalves(true); }
PointerHalvesWanted::~PointerHalvesWanted() { editor_.platform.wantPointerHalves(false); }

}  // namespace pcs
