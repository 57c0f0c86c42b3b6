// Where centred text goes: the column of a centred row's text and the top row of
// a centred block of rows. Pure arithmetic on the design, no display.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "model/design.h"

namespace pcs {

// A row of nothing but blank cells (code 32 on black, not blinking); the only
// kind of emptiness centring knows.
bool isBlankRow(std::span<const Cell> row);

// value / 2, an exact half going to the even integer (3 -> 2, 5 -> 2, 7 -> 4).
int halfRoundedToEven(int value);

// The first column of a centred text of this length in a row this wide: its
// middle on the row's (41 - n/2 on 80 columns).
int centredTextColumn(int length, int width);

// The row with its text (first to last non-blank cell, inner cells kept) centred
// in the row's width and the rest filled with `fill`; a blank row comes back unchanged.
std::vector<Cell> centredRow(std::span<const Cell> row, Cell fill);

// The used rows of a design: first and last non-blank row, blank rows between them included.
struct RowBlock {
    int first = 0;
    int last = 0;
    friend bool operator==(const RowBlock&, const RowBlock&) = default;
};
std::optional<RowBlock> usedRows(const Design& design);

// The row the block's top row moves to when the block is centred vertically
// in rows 1 to `height` (13 - h/2 on 24 rows).
int centredBlockTop(RowBlock block, int height);

}  // namespace pcs
