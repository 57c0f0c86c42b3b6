// The pen of the line draw mode: up or down, single or double, and the
// direction of the last pen move. Set afresh on every entry to the mode.
#pragma once

#include <cstdint>

#include "model/box_state.h"

namespace pcs {

// PenDirection: the direction of the last pen move.
enum class Direction : std::uint8_t { None = 0, Up = 1, Left = 2, Right = 3, Down = 4 };

struct LineDrawState {
    bool PenIsDown = false;
    bool DoubleLines = false;
    BoxChars LineCharSet;  // the six characters pen moves draw with
    Direction PenDirection = Direction::None;
};

}  // namespace pcs
