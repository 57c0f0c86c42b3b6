#include "blocks/cell_block.h"

#include <algorithm>

#include "console/screen.h"
#include "convert/text_writer.h"
#include "model/design.h"

namespace pcs {

BlockCell designCell(const Design& design, int row, int col) {
    return {.character = design.row(row)[static_cast<std::size_t>(col - 1)]};
}

CellBlock copyCells(const Design& design, const BlockRect& rect) {
    CellBlock block = blockOfSize(rect.rows(), rect.columns());
    for (int r = 0; r < block.rows; ++r)
        for (int c = 0; c < block.columns; ++c) block.at(r, c) = designCell(design, rect.top + r, rect.left + c);
    return block;
}

void storeBlock(Design& design, int row, int col, const CellBlock& block) {
    const int lastRow = std::min(row + block.rows - 1, DesignRows);
    const int columns = std::min(block.columns, DesignColumns - col + 1);
    std::string bytes;
    for (int r = row; r <= lastRow; ++r) {
        bytes.clear();
        for (int c = 0; c < columns; ++c) bytes += block.at(r - row, c).character;
        design.storeCells(r, col, bytes);
    }
}

BlockCell blankCell() { return cellOf(' '); }

BlockCell cellOf(char character) { return {.character = character}; }

// A cell carries no attribute of its own yet: every cell is in the one attribute already.
BlockCell paintedCell(BlockCell cell) { return cell; }

std::uint8_t cellAttribute(const BlockCell& /*cell*/) { return TextAttribute; }

CellBlock mirrored(const CellBlock& block, MirrorAxis axis) {
    CellBlock turned = blockOfSize(block.rows, block.columns);
    const bool leftRight = axis == MirrorAxis::LeftRight;
    for (int r = 0; r < block.rows; ++r)
        for (int c = 0; c < block.columns; ++c) {
            BlockCell cell = block.at(leftRight ? r : block.rows - 1 - r, leftRight ? block.columns - 1 - c : c);
            cell.character = static_cast<char>(mirroredGlyph(static_cast<std::uint8_t>(cell.character), axis));
            turned.at(r, c) = cell;
        }
    return turned;
}

std::string blockText(const CellBlock& block) {
    std::string text;
    std::string row;
    for (int r = 0; r < block.rows; ++r) {
        row.clear();
        for (int c = 0; c < block.columns; ++c) row += block.at(r, c).character;
        if (r > 0) text += '\n';
        text += rowGlyphs(row);
    }
    return text;
}

}  // namespace pcs
