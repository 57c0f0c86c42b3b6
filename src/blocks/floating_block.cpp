#include "blocks/floating_block.h"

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

void stampFloatingBlock(Editor& editor) {
    Design& d = editor.design;
    BlockState& blocks = editor.blocks;
    const FloatingBlock& floating = *blocks.Floating;
    if (floating.liftedFrom) {
        const BlockRect& from = *floating.liftedFrom;
        storeBlock(d, from.top, from.left, blockOfSize(from.rows(), from.columns(), d.blank()));
    }
    storeBlock(d, d.CursorRow, d.CursorCol, floating.cells);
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
