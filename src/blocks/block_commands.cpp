#include "blocks/block_commands.h"

#include "blocks/cell_block.h"
#include "model/editor.h"

namespace pcs {
namespace {

void storeOverBlock(Editor& editor, const Art& cells) {
    const BlockRect rect = markedRect(editor);
    storeBlock(editor.design, rect.top, rect.left, cells);
}

void fillMarked(Editor& editor, Cell cell) {
    const BlockRect rect = markedRect(editor);
    storeOverBlock(editor, blockOfSize(rect.rows(), rect.columns(), cell));
}

}  // namespace

BlockRect markedRect(const Editor& editor) {
    const BlockState& blocks = editor.blocks;
    return rectBetween(blocks.MarkRow, blocks.MarkCol, editor.design.CursorRow, editor.design.CursorCol);
}

void endBlockMode(Editor& editor) { editor.blocks.Phase = BlockPhase::Ended; }

void copyBlock(Editor& editor) {
    editor.blocks.Clipboard = copyCells(editor.design, markedRect(editor));
    editor.platform.copyToClipboard(blockText(*editor.blocks.Clipboard));
    endBlockMode(editor);
}

void cutBlock(Editor& editor) {
    copyBlock(editor);
    eraseBlock(editor);
}

void eraseBlock(Editor& editor) {
    fillMarked(editor, editor.design.blank());
    endBlockMode(editor);
}

void paintBlock(Editor& editor) {
    Art cells = copyCells(editor.design, markedRect(editor));
    for (Cell& cell : cells.cells) cell.attribute = editor.design.currentAttribute;
    storeOverBlock(editor, cells);
    endBlockMode(editor);
}

void mirrorBlockLeftRight(Editor& editor) {
    storeOverBlock(editor, mirrored(copyCells(editor.design, markedRect(editor)), MirrorAxis::LeftRight));
    endBlockMode(editor);
}

void mirrorBlockTopBottom(Editor& editor) {
    storeOverBlock(editor, mirrored(copyCells(editor.design, markedRect(editor)), MirrorAxis::TopBottom));
    endBlockMode(editor);
}

void startFill(Editor& editor) { editor.blocks.Phase = BlockPhase::Filling; }

void fillBlock(Editor& editor, std::uint8_t character) {
    fillMarked(editor, filledCell(editor.design, character));
    endBlockMode(editor);
}

}  // namespace pcs
