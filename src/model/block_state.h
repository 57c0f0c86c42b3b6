// Blocks: the marked corner, the editor's clipboard and the block that floats
// over the design while it is moved or pasted. A block's cells are the design's
// cells, character and attribute.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>

#include "formats/art.h"
#include "platform/platform.h"

namespace pcs {

// A rectangle of design cells, 1-based, corners included.
struct BlockRect {
    int top = 1, left = 1, bottom = 1, right = 1;

    int rows() const { return bottom - top + 1; }
    int columns() const { return right - left + 1; }
    bool contains(int row, int col) const { return row >= top && row <= bottom && col >= left && col <= right; }
    friend bool operator==(const BlockRect&, const BlockRect&) = default;
};

// The rectangle two opposite corners span, whichever they are.
inline BlockRect rectBetween(int rowA, int colA, int rowB, int colB) {
    return {.top = std::min(rowA, rowB),
            .left = std::min(colA, colB),
            .bottom = std::max(rowA, rowB),
            .right = std::max(colA, colB)};
}

// A block's cells are a canvas of their own (formats/art.h): its width and
// height the block's, 1-based as the design's.
inline Art blockOfSize(int rows, int columns, Cell cell = {}) {
    Art block = blankArt(columns, rows);
    std::ranges::fill(block.cells, cell);
    return block;
}

// A block over the design, not yet in it. Its top-left corner is the edit
// cursor, so always on the design; the rest may reach past the right and bottom
// edges and is cut there when stamped.
struct FloatingBlock {
    Art cells;
    std::optional<BlockRect> liftedFrom;           // where a moved block was; nothing for a pasted one
    int cursorRowBefore = 1, cursorColBefore = 1;  // where a moved block's cursor goes back to
    bool transparent = false;                      // t: its blank cells leave what is under them
    bool under = false;                            // u: it is stamped only onto blank cells
};

// What the block mode is doing: the keys of each phase are a table of their own.
enum class BlockPhase : std::uint8_t { Marking, Filling, Floating, Ended };

struct BlockState {
    int MarkRow = 1, MarkCol = 1;  // the corner Alt+B marked; the cursor is the other
    std::optional<Art> Clipboard;  // none until a block is copied
    std::optional<FloatingBlock> Floating;
    BlockPhase Phase = BlockPhase::Ended;
};

}  // namespace pcs
