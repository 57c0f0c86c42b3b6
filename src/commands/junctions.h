// Line junctions: the code page 437 character where lines meet, named by the
// arms it joins and the line style, and the letters of the intersection key.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/line_glyphs.h"

namespace pcs {

// The arms a junction joins, as a border cell is named by its arms.
enum class JunctionArms : Arms {
    LeftRightDown = Arm::LeftRight | Arm::Down,
    UpDownRight = Arm::UpDown | Arm::Right,
    UpDownLeft = Arm::UpDown | Arm::Left,
    LeftRightUp = Arm::LeftRight | Arm::Up,
    UpDownLeftRight = Arm::UpDown | Arm::LeftRight,
};

std::uint8_t junctionCharacter(JunctionArms arms, LineStyle style);

// The junction a key of the intersection key stands for: the whole key string,
// case-sensitive (lower case single, upper case double); any other key has none.
std::optional<std::uint8_t> junctionForKey(std::string_view key);

}  // namespace pcs
