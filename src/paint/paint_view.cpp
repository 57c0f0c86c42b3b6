#include "paint/paint_view.h"

#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "model/editor.h"
#include "paint/brush_rules.h"
#include "paint/paint_points.h"
#include "paint/shape_points.h"

namespace pcs {

PaintView::PaintView(Editor& editor) : editor_(editor), seenChanges_(editor.design.changedRows().count()) {}

void PaintView::show() {
    const ChangedRows& changed = editor_.design.changedRows();
    const std::optional<std::vector<int>> rows = changed.since(seenChanges_);
    seenChanges_ = changed.count();
    if (followCursor(editor_) || !rows || !std::exchange(shownOnce_, true)) paintView(editor_);
    else
        for (int row : *rows) repaintCells(editor_, row);
    for (int row : overlaidRows_) repaintCells(editor_, row);
    overlaidRows_.clear();
    if (editor_.paint.openShape) showOpenShape();
    if (editor_.paint.brush == Brush::HalfBlock) showPenHalf();
    showColourState(editor_);
    showCursor(editor_);
}

}  // namespace pcs

namespace pcs {

void PaintView::showPenHalf() {
    const Design& d = editor_.design;
    const DesignView& view = editor_.view;
    const std::optional<ViewCoord> pen = view.shown({.row = d.CursorRow, .column = d.CursorCol});
    if (!pen) return;
    HalfColours halves = halvesOf(editor_.screen.display().at(pen->row, pen->column), d.iceColours());
    const CellHalf half = editor_.paint.penHalf;
    std::uint8_t& under = half == CellHalf::Top ? halves.top : halves.bottom;
    under ^= 0x0F;  // the inverse colour
    std::vector<Cell> cells = shownRow(pen->row);
    cells[static_cast<std::size_t>(pen->column - 1)] = cellOfHalves(halves, half, d.iceColours()).cell;
    editor_.screen.paintCells(pen->row, 1, cells);
    overlaidRows_.push_back(d.CursorRow);
}

void PaintView::showOpenShape() {
    Shape shape = *editor_.paint.openShape;
    shape.to = penPoint(editor_);
    PreviewTarget preview(editor_);
    paintShape(editor_, shape, preview);
    std::map<int, std::vector<std::pair<int, Cell>>> byRow;
    for (const auto& [key, cell] : preview.cells()) {
        const auto row = static_cast<int>(key >> 16);
        const auto column = static_cast<int>(key & 0xFFFF);
        if (const std::optional<ViewCoord> at = editor_.view.shown({.row = row, .column = column}))
            byRow[at->row].emplace_back(at->column, cell);
    }
    for (const auto& [viewRow, shownCells] : byRow) {
        std::vector<Cell> cells = shownRow(viewRow);
        for (const auto& [column, cell] : shownCells) cells[static_cast<std::size_t>(column - 1)] = cell;
        editor_.screen.paintCells(viewRow, 1, cells);
        overlaidRows_.push_back(editor_.view.toCanvas({.row = viewRow, .column = 1}).row);
    }
}

std::vector<Cell> PaintView::shownRow(int viewRow) const {
    const Display& display = editor_.screen.display();
    std::vector<Cell> cells;
    for (int column = 1; column <= editor_.view.columns; ++column) cells.push_back(display.at(viewRow, column));
    return cells;
}

}  // namespace pcs
