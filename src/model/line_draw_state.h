// The pen of the line draw mode: up or down, single or double, and the
// direction of the last pen move. Set afresh on every entry to the mode.
#pragma once

#include <cstdint>
#include <string>

namespace pcs {

// PenDirection: the direction of the last pen move.
enum class Direction : std::uint8_t { None = 0, Up = 1, Left = 2, Right = 3, Down = 4 };

// LineCharSet: the six characters pen moves draw with.
struct LineChars {
    std::string UL, UR, LL, LR, HL, VL;
    friend bool operator==(const LineChars&, const LineChars&) = default;
};

struct LineDrawState {
    bool PenIsDown = false;
    bool DoubleLines = false;
    LineChars LineCharSet;
    Direction PenDirection = Direction::None;
};

}  // namespace pcs
