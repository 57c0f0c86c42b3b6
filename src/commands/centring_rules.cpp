#include "commands/centring_rules.h"

#include <algorithm>

namespace pcs {

bool isBlankRow(std::span<const Cell> row) { return std::ranges::all_of(row, isBlankCell); }

int halfRoundedToEven(int value) {
    int half = value / 2;
    if (value % 2 == 0) return half;
    return half % 2 == 0 ? half : half + 1;
}

int centredTextColumn(int length, int width) {
    int padded = std::max(length, 2);  // a single character is centred as itself and a blank
    return width / 2 + 1 - halfRoundedToEven(padded);
}

std::vector<Cell> centredRow(std::span<const Cell> row, Cell fill) {
    if (isBlankRow(row)) return {row.begin(), row.end()};
    auto used = [](Cell cell) { return !isBlankCell(cell); };
    auto first = std::ranges::find_if(row, used);
    auto last = std::ranges::find_if(row.rbegin(), row.rend(), used).base();
    std::vector<Cell> centred(
        static_cast<std::size_t>(centredTextColumn(static_cast<int>(last - first), static_cast<int>(row.size())) - 1),
        fill);
    centred.insert(centred.end(), first, last);
    centred.resize(row.size(), fill);
    return centred;
}

std::optional<RowBlock> usedRows(const Design& design) {
    auto used = [&](int r) { return !isBlankRow(design.rowCells(r)); };
    int first = 1;
    while (first <= design.rows() && !used(first)) ++first;
    if (first > design.rows()) return std::nullopt;
    int last = design.rows();
    while (!used(last)) --last;
    return RowBlock{.first = first, .last = last};
}

int centredBlockTop(RowBlock block, int height) { return height / 2 + 1 - halfRoundedToEven(block.last - block.first); }

}  // namespace pcs
