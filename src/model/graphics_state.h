// Graphics character sets, the mode indicator and the special box characters.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "model/box_state.h"

namespace pcs {

inline constexpr int GraphicsSetCount = 8;
inline constexpr int GraphicsKeysPerSet = 10;

// F8's label: what F8 switches to.
inline constexpr std::string_view TextModeLabel = "GRPH";
inline constexpr std::string_view GraphicsModeLabel = "TEXT";

struct GraphicsState {
    std::string GraphicsToggleLabel{TextModeLabel};  // GraphicsModeLabel while graphics mode is on
    int CurrentSet = 1;
    std::array<std::array<std::string, GraphicsKeysPerSet>, GraphicsSetCount> GraphicsSets{};
    BoxChars SpecialBoxSet;  // all empty until the special box menu fills it
    std::string LastBoxChar;
};

inline bool inGraphicsMode(const GraphicsState& graphics) { return graphics.GraphicsToggleLabel == GraphicsModeLabel; }

}  // namespace pcs
