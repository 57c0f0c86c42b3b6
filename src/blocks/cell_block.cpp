#include "blocks/cell_block.h"

#include <algorithm>
#include <span>

#include "formats/text_writer.h"
#include "model/design.h"

namespace pcs {

Art copyCells(const Design& design, const BlockRect& rect) {
    Art block = blankArt(rect.columns(), rect.rows());
    for (int r = 1; r <= block.height; ++r)
        for (int c = 1; c <= block.width; ++c) block.at(r, c) = design.cell(rect.top + r - 1, rect.left + c - 1);
    return block;
}

void storeBlock(Design& design, int row, int col, const Art& block) {
    const int lastRow = std::min(row + block.height - 1, design.rows());
    for (int r = row; r <= lastRow; ++r)
        design.storeCells(r, col,
                          std::span<const Cell>(&block.at(r - row + 1, 1), static_cast<std::size_t>(block.width)));
}

Cell filledCell(const Design& design, std::uint8_t character) {
    return {.character = character, .attribute = design.currentAttribute};
}

Art mirrored(const Art& block, MirrorAxis axis) {
    Art turned = blankArt(block.width, block.height);
    const bool leftRight = axis == MirrorAxis::LeftRight;
    for (int r = 1; r <= block.height; ++r)
        for (int c = 1; c <= block.width; ++c) {
            Cell cell = block.at(leftRight ? r : block.height + 1 - r, leftRight ? block.width + 1 - c : c);
            cell.character = mirroredGlyph(cell.character, axis);
            turned.at(r, c) = cell;
        }
    return turned;
}

std::string blockText(const Art& block) {
    std::string text;
    for (int r = 1; r <= block.height; ++r) {
        if (r > 1) text += '\n';
        text += rowText(block, r);
    }
    return text;
}

}  // namespace pcs
