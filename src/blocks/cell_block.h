// Blocks of design cells (character and attribute), each a canvas of its own:
// taken from the design, stored into it, the pure changes the block commands
// make (mirror) and the text a block copies as.
#pragma once

#include <cstdint>
#include <string>

#include "model/block_state.h"
#include "platform/mirror_glyphs.h"

namespace pcs {

struct Design;

Art copyCells(const Design& design, const BlockRect& rect);
// Stores the block with its top-left corner at (row, col), cut at the design's edges.
void storeBlock(Design& design, int row, int col, const Art& block);

// What Fill puts: the character in the current attribute.
Cell filledCell(const Design& design, std::uint8_t character);

// The block turned over: cells change places and each mirror pair swaps.
Art mirrored(const Art& block, MirrorAxis axis);

// The rows as UTF-8 text, each as the text writer writes a row (trailing blanks
// dropped), joined by line feeds; colours are left out.
std::string blockText(const Art& block);

}  // namespace pcs
