// The pen of the line draw mode.
#pragma once

#include <string>

namespace pcs {

struct LineChars {
    std::string UL, UR, LL, LR, HL, VL;
};

struct LineDrawState {
    bool PenIsDown = false;
    bool DoubleLines = false;
    LineChars LineCharSet;
    int PenDirection = 0;  // 0 none, 1 up, 2 left, 3 right, 4 down
};

}  // namespace pcs
