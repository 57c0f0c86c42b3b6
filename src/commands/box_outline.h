// The outline of a box: which member of a box character set goes on which cell,
// in the order the cells are written. Pure: no display, no design.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/box_state.h"
#include "platform/line_glyphs.h"

namespace pcs {

enum class BoxPart : std::uint8_t { UpperLeft, UpperRight, LowerLeft, LowerRight, HorizontalSide, VerticalSide };

struct OutlineCell {
    int row = 0;
    int column = 0;
    BoxPart part = BoxPart::UpperLeft;
    friend bool operator==(const OutlineCell&, const OutlineCell&) = default;
};

// Top edge left to right, bottom edge left to right, then the left and the right
// side top to bottom. The corners must be strictly upper-left and lower-right.
std::vector<OutlineCell> boxOutline(int topRow, int leftColumn, int bottomRow, int rightColumn);

const std::string& boxMember(const BoxChars& set, BoxPart part);

BoxChars boxCharsOf(const BoxGlyphs& glyphs);

// The two fixed sets.
BoxChars singleBoxChars();  // ┌ ┐ └ ┘ ─ │
BoxChars doubleBoxChars();  // ╔ ╗ ╚ ╝ ═ ║

}  // namespace pcs
