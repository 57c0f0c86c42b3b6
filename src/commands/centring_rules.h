// Where centred text goes: the column of a centred row's text and the top row of
// a centred block of rows. Pure arithmetic on the design, no display.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "model/design.h"

namespace pcs {

// A row of nothing but blanks (code 32); the only kind of emptiness centring knows.
bool isBlankRow(std::string_view row);

// value / 2, an exact half going to the even integer (3 -> 2, 5 -> 2, 7 -> 4).
int halfRoundedToEven(int value);

// The first column of a centred text of this length (1 to 80).
int centredTextColumn(int length);

// The row with its text (first to last non-blank, inner blanks kept) centred; a
// blank row comes back unchanged.
std::string centredRow(std::string_view row);

// The used rows of a design: first and last non-blank row, blank rows between them included.
struct RowBlock {
    int first = 0;
    int last = 0;
    friend bool operator==(const RowBlock&, const RowBlock&) = default;
};
std::optional<RowBlock> usedRows(const std::array<std::string, DesignRows>& rows);

// The row the block's top row moves to when the block is centred vertically.
int centredBlockTop(RowBlock block);

}  // namespace pcs
