// The pen of the line draw mode: up or down, single or double, and the
// direction of the last pen move. Set afresh on every entry to the mode.
#pragma once

#include "commands/pen_corners.h"

namespace pcs {

struct LineDrawState {
    bool PenIsDown = false;
    bool DoubleLines = false;
    LineChars LineCharSet;
    Direction PenDirection = Direction::None;
};

}  // namespace pcs
