// The label texts of the main keys, F1 first, as a user reads them on row 25.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace pcs::testing {

// The ten label texts of a mode, F1 first; an empty one is a gap.
using LabelTexts = std::array<std::string_view, 10>;

inline constexpr LabelTexts MainLabels = {"Help", "File",   "AltBox", "Prog", "Xing",
                                          "Draw", "Redraw", "GRPH",   "Init", "Exit"};
inline constexpr LabelTexts FileMenuLabels = {"Help", "Save", "Load", "Dir", "", "", "", "", "", "Main"};

// The cells of a key's label after its number: six, and five for F10.
inline int labelWidth(int key) { return key == 10 ? 5 : 6; }

// Row 25 as the label line shows it: number, label padded to its width, a gap.
std::string labelLineText(const LabelTexts& labels);
// The texts as strings, to compare with labels read back from the display.
std::vector<std::string> labelStrings(const LabelTexts& labels);

}  // namespace pcs::testing
