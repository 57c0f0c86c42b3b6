/*
 * Turns the text of a column count into a checked number, or into the message that refuses it.
 */
#include "formats/art_columns.h"

#include <charconv>

#include "formats/art.h"

namespace pcs {

std::optional<int> artColumnsFromText(std::string_view text) {
    int columns = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), columns);
    // Parsing must use up the whole text: "80x" stops at the x and is refused, as are "", "0" and
    // "1001".
    if (error != std::errc() || end != text.data() + text.size() || columns < 1 || columns > LargestArtWidth)
        return std::nullopt;
    return columns;
}

std::string artColumnsRefusal(std::string_view text) {
    return std::string(ColumnsOption) + " takes a whole number of columns from 1 to " +
           std::to_string(LargestArtWidth) + ", not \"" + std::string(text) + "\"";
}

}  // namespace pcs
