// Graphics character sets, the mode indicator and the special box characters.
#pragma once

#include <array>
#include <string>

#include "model/box_state.h"

namespace pcs {

inline constexpr int GraphicsSetCount = 8;
inline constexpr int GraphicsKeysPerSet = 10;

struct GraphicsState {
    std::string GraphicsToggleLabel = "GRPH";  // "TEXT" while graphics mode is on
    int CurrentSet = 1;
    std::array<std::array<std::string, GraphicsKeysPerSet>, GraphicsSetCount> GraphicsSets{};
    BoxChars SpecialBoxSet;  // all empty until the special box menu fills it
    std::string LastBoxChar;
};

inline bool inGraphicsMode(const GraphicsState& graphics) { return graphics.GraphicsToggleLabel == "TEXT"; }

}  // namespace pcs
