#include "blocks/block_view.h"

#include <string>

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
                         .bottom = d.CursorRow + floating.cells.height - 1,
                         .right = d.CursorCol + floating.cells.width - 1};
    if (over.contains(row, col))
        return {.cell = floating.cells.at(row - over.top + 1, col - over.left + 1), .inBlock = true};
    if (floating.liftedFrom && floating.liftedFrom->contains(row, col)) return {.cell = d.blank()};
    return {.cell = d.cell(row, col)};
}

}  // namespace

void showBlockView(Editor& editor) {
    Screen& screen = editor.screen;
    const DesignView& view = editor.view;
    std::string run;
    for (int viewRow = 1; viewRow <= view.rows; ++viewRow) {
        // Cells of one attribute go out together.
        int runStart = 1;
        std::uint8_t runAttribute = 0;
        run.clear();
        for (int viewColumn = 1; viewColumn <= view.columns; ++viewColumn) {
            const CanvasCoord at = view.toCanvas({.row = viewRow, .column = viewColumn});
            ShownCell shown = shownCell(editor, at.row, at.column);
            std::uint8_t attribute = shown.cell.attribute;
            if (shown.inBlock) attribute = reversedAttribute(attribute);
            if (!run.empty() && attribute != runAttribute) {
                screen.fastPrint(run, viewRow, runStart, runAttribute);
                run.clear();
            }
            if (run.empty()) {
                runStart = viewColumn;
                runAttribute = attribute;
            }
            run += static_cast<char>(shown.cell.character);
        }
        screen.fastPrint(run, viewRow, runStart, runAttribute);
    }
    showCursor(editor);
}

}  // namespace pcs
