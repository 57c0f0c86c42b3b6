// Paint mode's label line: the brushes on F2-F5 (and Alt+J's), the current one
// marked with what Space and Alt+M will do to it; the tools on F6-F9.
#pragma once

#include <array>
#include <string>

#include "console/screen.h"
#include "model/paint_state.h"

namespace pcs {

std::array<std::string, LabelCount> paintLabels(const PaintState& paint);

}  // namespace pcs
