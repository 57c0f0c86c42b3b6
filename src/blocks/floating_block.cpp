#include "blocks/floating_block.h"

#include <array>

#include "blocks/block_commands.h"
#include "blocks/cell_block.h"
#include "model/editor.h"

namespace pcs {

void liftBlock(Editor& editor) {
    Design& d = editor.design;
    const BlockRect rect = markedRect(editor);
    // The design keeps the block until it is put down: Esc then has nothing to undo.
    editor.blocks.Floating = FloatingBlock{.cells = copyCells(d, rect),
                                           .liftedFrom = rect,
                                           .cursorRowBefore = d.CursorRow,
                                           .cursorColBefore = d.CursorCol};
    d.CursorRow = rect.top;
    d.CursorCol = rect.left;
    editor.blocks.Phase = BlockPhase::Floating;
}

bool floatClipboard(Editor& editor) {
    if (!editor.blocks.Clipboard) return false;
    editor.blocks.Floating = FloatingBlock{.cells = *editor.blocks.Clipboard};
    editor.blocks.Phase = BlockPhase::Floating;
    return true;
}

bool floatingCellCovers(const FloatingBlock& floating, Cell blockCell, Cell designCell) {
    if (floating.transparent && isBlankCell(blockCell)) return false;
    return !floating.under || isBlankCell(designCell);
}

namespace {

// The block's cells that cover the design's, cut at the canvas's edges.
void stampCovering(Editor& editor, const FloatingBlock& floating) {
    Design& d = editor.design;
    if (!floating.transparent && !floating.under) return storeBlock(d, d.CursorRow, d.CursorCol, floating.cells);
    const int top = d.CursorRow;
    const int left = d.CursorCol;
    for (int r = 1; r <= floating.cells.height && top + r - 1 <= d.rows(); ++r)
        for (int c = 1; c <= floating.cells.width && left + c - 1 <= d.columns(); ++c) {
            const Cell cell = floating.cells.at(r, c);
            if (floatingCellCovers(floating, cell, d.cell(top + r - 1, left + c - 1)))
                d.storeCells(top + r - 1, left + c - 1, std::array{cell});
        }
}

}  // namespace

void toggleTransparent(Editor& editor) {
    editor.blocks.Floating->transparent = !editor.blocks.Floating->transparent;
    showFloatingLabels(editor);
}

void toggleUnder(Editor& editor) {
    editor.blocks.Floating->under = !editor.blocks.Floating->under;
    showFloatingLabels(editor);
}

void showFloatingLabels(Editor& editor) {
    const FloatingBlock& floating = *editor.blocks.Floating;
    Screen& screen = editor.screen;
    screen.setLabel(2, floating.liftedFrom ? "Put" : "Stamp");  // Enter
    screen.setLabel(3, floating.liftedFrom ? "Back" : "Drop");  // Esc
    screen.setLabel(4, floating.transparent ? "t:Opaq" : "t:Trns");
    screen.setLabel(5, floating.under ? "u:Over" : "u:Undr");
}

void stampFloatingBlock(Editor& editor) {
    Design& d = editor.design;
    BlockState& blocks = editor.blocks;
    const FloatingBlock& floating = *blocks.Floating;
    if (floating.liftedFrom) {
        const BlockRect& from = *floating.liftedFrom;
        storeBlock(d, from.top, from.left, blockOfSize(from.rows(), from.columns(), d.blank()));
    }
    stampCovering(editor, floating);
    if (!floating.liftedFrom) return;  // a pasted block floats on, to be stamped again
    blocks.Floating.reset();
    endBlockMode(editor);
}

void dropFloatingBlock(Editor& editor) {
    BlockState& blocks = editor.blocks;
    if (blocks.Floating->liftedFrom) {
        editor.design.CursorRow = blocks.Floating->cursorRowBefore;
        editor.design.CursorCol = blocks.Floating->cursorColBefore;
    }
    blocks.Floating.reset();
    endBlockMode(editor);
}

}  // namespace pcs
