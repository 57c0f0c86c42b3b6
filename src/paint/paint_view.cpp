#include "paint/paint_view.h"

#include <optional>
#include <vector>

#include "model/editor.h"
#include "paint/brush_rules.h"

namespace pcs {

PaintView::PaintView(Editor& editor) : editor_(editor), seenChanges_(editor.design.changedRows().count()) {}

void PaintView::show() {
    const ChangedRows& changed = editor_.design.changedRows();
    const std::optional<std::vector<int>> rows = changed.since(seenChanges_);
    seenChanges_ = changed.count();
    if (followCursor(editor_) || !rows) paintView(editor_);
    else
        for (int row : *rows) repaintCells(editor_, row);
    if (penHalfRow_) repaintCells(editor_, *penHalfRow_);
    penHalfRow_.reset();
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
    HalfColours halves = halvesOf(d.cell(d.CursorRow, d.CursorCol), d.iceColours());
    const CellHalf half = editor_.paint.penHalf;
    std::uint8_t& under = half == CellHalf::Top ? halves.top : halves.bottom;
    under ^= 0x0F;  // the inverse colour
    std::vector<Cell> cells;
    for (int column = 1; column <= view.columns; ++column)
        cells.push_back(cellOrBlank(d, view.toCanvas({.row = pen->row, .column = column})));
    cells[static_cast<std::size_t>(pen->column - 1)] = cellOfHalves(halves, half, d.iceColours()).cell;
    printCells(editor_.screen, pen->row, cells);
    penHalfRow_ = d.CursorRow;
}

}  // namespace pcs
