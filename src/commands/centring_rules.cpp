#include "commands/centring_rules.h"

#include <algorithm>

namespace pcs {
namespace {

constexpr int MiddleColumn = 40;  // a centred text's middle falls on 40/41
constexpr int MiddleRow = 13;

}  // namespace

bool isBlankRow(std::string_view row) {
    return std::all_of(row.begin(), row.end(), [](char c) { return c == ' '; });
}

int halfRoundedToEven(int value) {
    int half = value / 2;
    if (value % 2 == 0) return half;
    return half % 2 == 0 ? half : half + 1;
}

int centredTextColumn(int length) {
    int padded = std::max(length, 2);  // a single character is centred as itself and a blank
    return MiddleColumn + 1 - halfRoundedToEven(padded);
}

std::string centredRow(std::string_view row) {
    if (isBlankRow(row)) return std::string(row);
    std::size_t first = row.find_first_not_of(' ');
    std::size_t last = row.find_last_not_of(' ');
    std::string_view text = row.substr(first, last - first + 1);
    std::string centred(static_cast<std::size_t>(centredTextColumn(static_cast<int>(text.size())) - 1), ' ');
    centred += text;
    centred.resize(DesignColumns, ' ');
    return centred;
}

std::optional<RowBlock> usedRows(const std::array<std::string, DesignRows>& rows) {
    auto used = [](const std::string& row) { return !isBlankRow(row); };
    auto first = std::find_if(rows.begin(), rows.end(), used);
    if (first == rows.end()) return std::nullopt;
    auto last = std::find_if(rows.rbegin(), rows.rend(), used);
    return RowBlock{.first = static_cast<int>(first - rows.begin()) + 1, .last = static_cast<int>(rows.rend() - last)};
}

int centredBlockTop(RowBlock block) { return MiddleRow - halfRoundedToEven(block.last - block.first); }

}  // namespace pcs
