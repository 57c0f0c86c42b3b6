#include "blocks/block_view.h"

#include <vector>

#include "blocks/floating_block.h"
#include "model/editor.h"

namespace pcs {
namespace {

struct ShownCell {
    Cell cell;
    bool inBlock = false;
};

ShownCell shownCell(const Editor& editor, int row, int col) {
    const BlockState& blocks = editor.blocks;
    const Design& d = editor.design;
    const BlockRect canvas{.top = 1, .left = 1, .bottom = d.rows(), .right = d.columns()};
    if (!canvas.contains(row, col)) return {.cell = cellOrBlank(d, {row, col})};  // a block is cut at the edges
    if (!blocks.Floating) {
        BlockRect marked = rectBetween(blocks.MarkRow, blocks.MarkCol, d.CursorRow, d.CursorCol);
        return {.cell = d.cell(row, col), .inBlock = marked.contains(row, col)};
    }
    // The floating block over the design, its top-left corner on the cursor.
    const FloatingBlock& floating = *blocks.Floating;
    const BlockRect over{.top = d.CursorRow,
                         .left = d.CursorCol,
                         .bottom = d.CursorRow + floating.cells.height - 1,
                         .right = d.CursorCol + floating.cells.width - 1};
    if (over.contains(row, col)) {
        const Cell cell = floating.cells.at(row - over.top + 1, col - over.left + 1);
        const Cell under = d.cell(row, col);
        return {.cell = floatingCellCovers(floating, cell, under) ? cell : under, .inBlock = true};
    }
    if (floating.liftedFrom && floating.liftedFrom->contains(row, col)) return {.cell = d.blank()};
    return {.cell = d.cell(row, col)};
}

}  // namespace

void showBlockView(Editor& editor) {
    followCursor(editor);
    const DesignView& view = editor.view;
    std::vector<Cell> cells;
    for (int viewRow = 1; viewRow <= view.rows; ++viewRow) {
        cells.clear();
        for (int viewColumn = 1; viewColumn <= view.columns; ++viewColumn) {
            const CanvasCoord at = view.toCanvas({.row = viewRow, .column = viewColumn});
            ShownCell shown = shownCell(editor, at.row, at.column);
            if (shown.inBlock) shown.cell.attribute = markedAttribute(shown.cell.attribute, editor.design.iceColours());
            cells.push_back(shown.cell);
        }
        editor.screen.paintCells(viewRow, 1, cells);
    }
    showCursor(editor);
}

}  // namespace pcs
