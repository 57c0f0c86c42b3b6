// The width given on a command line (--columns N) to art that names none: a
// BIN or ANSI file without SAUCE, whose rows are not 80 columns. Pure.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pcs {

inline constexpr std::string_view ColumnsOption = "--columns";
inline constexpr int ColumnsWithoutSauce = 80;  // without the option

// A whole number of 1 to LargestArtWidth columns; nothing for any other text.
std::optional<int> artColumnsFromText(std::string_view text);
// The line that refuses such a text, naming the limits.
std::string artColumnsRefusal(std::string_view text);

}  // namespace pcs
