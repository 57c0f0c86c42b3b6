// Blocks of design cells: taken from the design, stored into it, and the pure
// changes the block commands make (fill, mirror) and the text a block copies as.
// Every cell passes through designCell and storeBlock, so what a cell carries is
// read and written here alone.
#pragma once

#include <cstdint>
#include <string>

#include "model/block_state.h"
#include "platform/mirror_glyphs.h"

namespace pcs {

struct Design;

BlockCell designCell(const Design& design, int row, int col);
CellBlock copyCells(const Design& design, const BlockRect& rect);
// Stores the block with its top-left corner at (row, col), cut at the design's edges.
void storeBlock(Design& design, int row, int col, const CellBlock& block);

// What Erase leaves and Fill puts: the character in the current attribute.
BlockCell blankCell();
BlockCell cellOf(char character);
// The cell with the current attribute, its character kept.
BlockCell paintedCell(BlockCell cell);
// The attribute the text view shows the cell in.
std::uint8_t cellAttribute(const BlockCell& cell);

// The block turned over: cells change places and each mirror pair swaps.
CellBlock mirrored(const CellBlock& block, MirrorAxis axis);

// The rows as UTF-8 text, each as the text writer writes a row (trailing blanks
// dropped), joined by line feeds.
std::string blockText(const CellBlock& block);

}  // namespace pcs
