#include "paint/paint_strokes.h"

#include <algorithm>
#include <array>

#include "model/editor.h"
#include "paint/brush_rules.h"

namespace pcs {
namespace {

enum class Stroke : std::uint8_t { Paint, Blank };

std::uint32_t cellKey(int row, int column) {
    return (static_cast<std::uint32_t>(row) << 16) | static_cast<std::uint32_t>(column);
}

// The brush's mark on one cell; a cell the brush leaves alone comes back unchanged.
Cell brushedCell(Editor& editor, Cell cell, CellHalf half, Stroke stroke, bool firstTimeThisStroke) {
    PaintState& paint = editor.paint;
    const Design& d = editor.design;
    const std::uint8_t attribute = d.currentAttribute;
    switch (paint.brush) {
    case Brush::Character:
    case Brush::JoiningLines:
        return stroke == Stroke::Paint ? characterPainted(paint.character, attribute) : PlainBlank;
    case Brush::Colour:
        return colourPainted(cell, stroke == Stroke::Paint ? attribute : PlainBlank.attribute, paint.part);
    case Brush::Shade:
        if (stroke == Stroke::Paint && !firstTimeThisStroke) return cell;
        return shadeStepped(cell, attribute, stroke == Stroke::Paint ? 1 : -1);
    case Brush::HalfBlock: {
        const std::uint8_t colour = stroke == Stroke::Paint ? attribute & 0x0F : 0;
        const HalvesCell painted = halfPainted(cell, half, colour, d.iceColours());
        if (painted.approximated && !std::exchange(paint.strokeBellRung, true)) editor.screen.bell();
        return painted.cell;
    }
    }
    return cell;
}

void brushAt(Editor& editor, int row, int column, CellHalf half, Stroke stroke) {
    Design& d = editor.design;
    const bool first = editor.paint.strokeCells.insert(cellKey(row, column)).second;
    const Cell before = d.cell(row, column);
    const Cell after = brushedCell(editor, before, half, stroke, first);
    if (after != before) d.storeCells(row, column, std::array{after});
}

void brushUnderPen(Editor& editor, Stroke stroke) {
    const Design& d = editor.design;
    brushAt(editor, d.CursorRow, d.CursorCol, editor.paint.penHalf, stroke);
}

// A key press that is no stroke of its own: a shade steps again at the next one.
void endSinglePaint(Editor& editor) {
    if (editor.paint.brushDown) return;
    editor.paint.strokeCells.clear();
    editor.paint.strokeBellRung = false;
}

void movePenBy(Editor& editor, int rows, int columns) {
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
    brushUnderPen(editor, Stroke::Paint);
}

void liftBrush(Editor& editor) {
    PaintState& paint = editor.paint;
    if (!paint.brushDown) return;
    paint.brushDown = false;
    editor.design.endChangeGroup();
    endSinglePaint(editor);
}

void penUp(Editor& editor) { movePenVertically(editor, -1); }
void penDown(Editor& editor) { movePenVertically(editor, 1); }
void penLeft(Editor& editor) { movePenBy(editor, 0, -1); }
void penRight(Editor& editor) { movePenBy(editor, 0, 1); }

}  // namespace pcs
