// The special box menu as pure data and rules: the eight ready-made boxes, the
// rows of its two screens in code page 437, and the character a key gives at
// an entry position of the User Defined screen. No display, no keyboard.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "model/box_state.h"

namespace pcs {

inline constexpr int SpecialBoxPresetCount = 8;
inline constexpr int FirstScreenRowCount = 21;
inline constexpr int UserDefinedRowCount = 23;

// Choice 1-8 as a box character set.
BoxChars presetBox(int choice);

// Rows 1-21 of the first screen and rows 1-23 of the User Defined screen, as
// printed from column 1 (the prompts and the legend are printed over them).
std::array<std::string, FirstScreenRowCount> firstScreenRows();
std::array<std::string, UserDefinedRowCount> userDefinedScreenRows();

// The character a key read at an entry position gives: its first code plus 128,
// so an extended key (first code 0) gives 128. A character that already has a
// code of 128 or more (entered by its code) is taken as it is.
char boxCharForKey(std::string_view key);

}  // namespace pcs
