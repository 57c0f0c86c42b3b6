// Text the tests build their expectations from: a glyph repeated, blanks.
#pragma once

#include <string>
#include <string_view>

namespace pcs::testing {

inline std::string repeated(std::string_view glyph, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += glyph;
    return text;
}

inline std::string blanks(int count = 80) { return std::string(static_cast<std::size_t>(count), ' '); }

}  // namespace pcs::testing
