// Expected rows written as they look: UTF-8 glyphs placed at a column of an
// otherwise blank 80-column row.
#pragma once

#include <string>
#include <string_view>

#include "platform/cp437.h"
#include "support/text.h"

namespace pcs::testing {

// A blank row with `text` (UTF-8) starting at `column`.
inline std::string rowWith(int column, std::string_view text) {
    std::string bytes(static_cast<std::size_t>(column - 1), ' ');
    bytes += utf8ToCp437(text);
    bytes.resize(80, ' ');
    return cp437ToUtf8(bytes);
}

inline const std::string BlankRow(80, ' ');

}  // namespace pcs::testing
