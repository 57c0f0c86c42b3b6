#include "blocks/cell_block.h"

#include <algorithm>
#include <span>

#include "formats/text_writer.h"
#include "model/design.h"

namespace pcs {

CellBlock copyCells(const Design& design, const BlockRect& rect) {
    CellBlock block = blockOfSize(rect.rows(), rect.columns());
    for (int r = 0; r < block.rows; ++r)
        for (int c = 0; c < block.columns; ++c) block.at(r, c) = design.cell(rect.top + r, rect.left + c);
    return block;
}

void storeBlock(Design& design, int row, int col, const CellBlock& block) {
    const int lastRow = std::min(row + block.rows - 1, design.rows());
    for (int r = row; r <= lastRow; ++r)
        design.storeCells(r, col,
                          std::span<const Cell>(&block.at(r - row, 0), static_cast<std::size_t>(block.columns)));
}

Cell filledCell(const Design& design, std::uint8_t character) {
    return {.character = character, .attribute = design.currentAttribute};
}

CellBlock mirrored(const CellBlock& block, MirrorAxis axis) {
    CellBlock turned = blockOfSize(block.rows, block.columns);
    const bool leftRight = axis == MirrorAxis::LeftRight;
    for (int r = 0; r < block.rows; ++r)
        for (int c = 0; c < block.columns; ++c) {
            Cell cell = block.at(leftRight ? r : block.rows - 1 - r, leftRight ? block.columns - 1 - c : c);
            cell.character = mirroredGlyph(cell.character, axis);
            turned.at(r, c) = cell;
        }
    return turned;
}

std::string blockText(const CellBlock& block) {
    Art art = blankArt(block.columns, block.rows);
    art.cells = block.cells;  // both row by row
    std::string text;
    for (int r = 1; r <= art.height; ++r) {
        if (r > 1) text += '\n';
        text += rowText(art, r);
    }
    return text;
}

}  // namespace pcs
