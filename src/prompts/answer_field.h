// What the field of a typed answer shows: the whole answer where it fits, else
// its end behind a mark, so the cursor after the last character stays in the
// field. Pure: no console here.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace pcs {

inline constexpr std::uint8_t HiddenTextMark = 0xAE;  // «: more of the answer lies to the left

struct FieldView {
    std::string shown;     // the cells from the field's first column on
    int cursorOffset = 0;  // the cursor's column, counted from the field's first column
};

// `width` cells for characters; the cursor may stand on one cell more.
FieldView viewOfAnswer(std::string_view answer, int width);

}  // namespace pcs
