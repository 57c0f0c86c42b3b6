#include "blocks/block_view.h"

#include <array>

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
    if (!blocks.Floating) {
        BlockRect marked = rectBetween(blocks.MarkRow, blocks.MarkCol, d.CursorRow, d.CursorCol);
        return {.cell = d.cell(row, col), .inBlock = marked.contains(row, col)};
    }
    // The floating block over the design, its top-left corner on the cursor.
    const FloatingBlock& floating = *blocks.Floating;
    const BlockRect over{.top = d.CursorRow,
                         .left = d.CursorCol,
                         .bottom = d.CursorRow + floating.cells.rows - 1,
                         .right = d.CursorCol + floating.cells.columns - 1};
    if (over.contains(row, col)) return {.cell = floating.cells.at(row - over.top, col - over.left), .inBlock = true};
    if (floating.liftedFrom && floating.liftedFrom->contains(row, col)) return {.cell = d.blank()};
    return {.cell = d.cell(row, col)};
}

}  // namespace

void showBlockView(Editor& editor) {
    std::array<Cell, DesignColumns> cells{};
    for (int row = 1; row <= DesignRows; ++row) {
        for (int col = 1; col <= DesignColumns; ++col) {
            ShownCell shown = shownCell(editor, row, col);
            if (shown.inBlock) shown.cell.attribute = markedAttribute(shown.cell.attribute, editor.design.iceColours());
            cells[col - 1] = shown.cell;
        }
        editor.screen.paintCells(row, 1, cells);
    }
    showCursor(editor);
}

}  // namespace pcs
