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
                         .bottom = d.CursorRow + floating.cells.rows - 1,
                         .right = d.CursorCol + floating.cells.columns - 1};
    if (over.contains(row, col)) return {.cell = floating.cells.at(row - over.top, col - over.left), .inBlock = true};
    if (floating.liftedFrom && floating.liftedFrom->contains(row, col)) return {.cell = d.blank()};
    return {.cell = d.cell(row, col)};
}

}  // namespace

void showBlockView(Editor& editor) {
    Screen& screen = editor.screen;
    std::string run;
    for (int row = 1; row <= DesignRows; ++row) {
        // Cells of one attribute go out together.
        int runStart = 1;
        std::uint8_t runAttribute = 0;
        run.clear();
        for (int col = 1; col <= DesignColumns; ++col) {
            ShownCell shown = shownCell(editor, row, col);
            std::uint8_t attribute = shown.cell.attribute;
            if (shown.inBlock) attribute = markedAttribute(attribute, editor.design.iceColours());
            if (!run.empty() && attribute != runAttribute) {
                screen.fastPrint(run, row, runStart, runAttribute);
                run.clear();
            }
            if (run.empty()) {
                runStart = col;
                runAttribute = attribute;
            }
            run += static_cast<char>(shown.cell.character);
        }
        screen.fastPrint(run, row, runStart, runAttribute);
    }
    showCursor(editor);
}

}  // namespace pcs
