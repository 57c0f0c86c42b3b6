/*
 * Turns a SAUCE record's text fields into a fixed row of bytes and back. One byte is set by
 * building the whole row, changing it and reading the fields out again. Column 1 has to be set
 * before the others, as a row whose first byte is 0 drops the record.
 */
#include "model/sauce_name_bytes.h"

#include <algorithm>
#include <string>

namespace pcs {
namespace {

struct Field {
    std::string Sauce::*text;
    std::size_t first;  // 0-based in the row
    std::size_t length;
};

constexpr std::array<Field, 3> Fields{{
    {&Sauce::title, 1, SauceTitleLength},
    {&Sauce::author, 1 + SauceTitleLength, SauceNameLength},
    {&Sauce::group, 1 + SauceTitleLength + SauceNameLength, SauceNameLength},
}};

}  // namespace

SauceNameRow sauceNameRow(const std::optional<Sauce>& sauce) {
    SauceNameRow row{};
    if (!sauce) return row;
    row[0] = 1;
    for (const Field& field : Fields) {
        const std::string& text = (*sauce).*field.text;
        std::copy_n(text.begin(), std::min(text.size(), field.length),
                    row.begin() + static_cast<std::ptrdiff_t>(field.first));
    }
    return row;
}

void setSauceNameByte(std::optional<Sauce>& sauce, int column, std::uint8_t byte) {
    SauceNameRow row = sauceNameRow(sauce);
    row.at(static_cast<std::size_t>(column - 1)) = byte;
    if (row[0] == 0) {
        sauce.reset();
        return;
    }
    if (!sauce) sauce = Sauce{};
    for (const Field& field : Fields) {
        const auto first = row.begin() + static_cast<std::ptrdiff_t>(field.first);
        std::string text(first, first + static_cast<std::ptrdiff_t>(field.length));
        // Cuts the NUL padding. For a field of NULs alone find_last_not_of gives npos, and adding
        // 1 wraps to 0, so the whole text is erased.
        text.erase(text.find_last_not_of('\0') + 1);
        (*sauce).*field.text = std::move(text);
    }
}

}  // namespace pcs
