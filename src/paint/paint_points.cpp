#include "paint/paint_points.h"

#include <array>
#include <utility>

#include "model/editor.h"
#include "paint/brush_rules.h"
#include "platform/mirror_glyphs.h"

namespace pcs {
namespace {

bool halfBlockGrid(const Editor& editor) { return editor.paint.brush == Brush::HalfBlock; }

struct CellOfPoint {
    int row;
    int column;
    CellHalf half;
};

CellOfPoint cellOfPoint(const Editor& editor, PaintPoint point) {
    if (!halfBlockGrid(editor)) return {point.row, point.column, CellHalf::Top};
    return {(point.row + 1) / 2, point.column, point.row % 2 == 1 ? CellHalf::Top : CellHalf::Bottom};
}

// The brush's mark on one cell; a cell the brush leaves alone comes back unchanged.
Cell brushedCell(Editor& editor, Cell cell, CellHalf half, Stroke stroke, std::uint8_t character,
                 bool firstTimeThisStroke, bool mayRing) {
    PaintState& paint = editor.paint;
    const Design& d = editor.design;
    const std::uint8_t attribute = d.currentAttribute;
    switch (paint.brush) {
    case Brush::Character: return stroke == Stroke::Paint ? characterPainted(character, attribute) : PlainBlank;
    // Its pen, pointer and shapes draw lines themselves; a fill colours the cells, lines and all.
    case Brush::JoiningLines:
        return stroke == Stroke::Paint ? colourPainted(cell, attribute, ColourPart::Both) : PlainBlank;
    case Brush::Colour:
        return colourPainted(cell, stroke == Stroke::Paint ? attribute : PlainBlank.attribute, paint.part);
    case Brush::Shade:
        if (stroke == Stroke::Paint && !firstTimeThisStroke) return cell;
        return shadeStepped(cell, attribute, stroke == Stroke::Paint ? 1 : -1);
    case Brush::HalfBlock: {
        const std::uint8_t colour = stroke == Stroke::Paint ? attribute & 0x0F : 0;
        const HalvesCell painted = halfPainted(cell, half, colour, d.iceColours());
        if (painted.approximated && mayRing && !std::exchange(paint.strokeBellRung, true)) editor.screen.bell();
        return painted.cell;
    }
    }
    return cell;
}

}  // namespace

std::uint32_t cellKey(int row, int column) {
    return (static_cast<std::uint32_t>(row) << 16) | static_cast<std::uint32_t>(column);
}

Cell DesignTarget::cell(int row, int column) const { return editor_.design.cell(row, column); }
void DesignTarget::store(int row, int column, Cell cell) { editor_.design.storeCells(row, column, std::array{cell}); }

Cell PreviewTarget::cell(int row, int column) const {
    const auto found = cells_.find(cellKey(row, column));
    return found == cells_.end() ? editor_.design.cell(row, column) : found->second;
}
void PreviewTarget::store(int row, int column, Cell cell) { cells_[cellKey(row, column)] = cell; }

int pointRows(const Editor& editor) { return editor.design.rows() * (halfBlockGrid(editor) ? 2 : 1); }
int pointColumns(const Editor& editor) { return editor.design.columns(); }

PaintPoint penPoint(const Editor& editor) {
    const Design& d = editor.design;
    if (!halfBlockGrid(editor)) return {d.CursorRow, d.CursorCol};
    return {2 * d.CursorRow - (editor.paint.penHalf == CellHalf::Top ? 1 : 0), d.CursorCol};
}

void paintCopy(Editor& editor, const PointCopy& copy, Stroke stroke, PaintTarget& target, bool firstTime) {
    const CellOfPoint at = cellOfPoint(editor, copy.point);
    const Cell before = target.cell(at.row, at.column);
    const Cell after = brushedCell(editor, before, at.half, stroke, copy.character, firstTime, !target.isPreview());
    if (after != before) target.store(at.row, at.column, after);
}

// About the canvas's vertical middle (and its horizontal one), the character
// brush's character turned as block mode's mirrors turn it.
PointCopies mirrorCopies(const Editor& editor, PaintPoint point) {
    PointCopies copies;
    const std::uint8_t character = editor.paint.character;
    const Mirror mirror = editor.paint.mirror;
    const int mirroredColumn = pointColumns(editor) + 1 - point.column;
    const int mirroredRow = pointRows(editor) + 1 - point.row;
    copies.push({point, character});
    if (mirror == Mirror::Off) return copies;
    if (mirroredColumn != point.column)
        copies.push({{point.row, mirroredColumn}, mirroredGlyph(character, MirrorAxis::LeftRight)});
    if (mirror != Mirror::FourCopies || mirroredRow == point.row) return copies;
    const std::uint8_t upsideDown = mirroredGlyph(character, MirrorAxis::TopBottom);
    copies.push({{mirroredRow, point.column}, upsideDown});
    if (mirroredColumn != point.column)
        copies.push({{mirroredRow, mirroredColumn}, mirroredGlyph(upsideDown, MirrorAxis::LeftRight)});
    return copies;
}

void paintPoint(Editor& editor, PaintPoint point, Stroke stroke, PaintTarget& target) {
    for (const PointCopy& copy : mirrorCopies(editor, point)) {
        const CellOfPoint at = cellOfPoint(editor, copy.point);
        const bool first = editor.paint.strokeCells.insert(cellKey(at.row, at.column)).second;
        paintCopy(editor, copy, stroke, target, first);
    }
}

}  // namespace pcs
