// The joining-lines brush's rules, pure: the character a cell takes when the
// brush's line passes it with some arms, joined to the line already there, and
// the arms of a mirrored copy.
#pragma once

#include <cstdint>

#include "platform/line_glyphs.h"
#include "platform/mirror_glyphs.h"

namespace pcs {

// The pen's arms in the pen's style joined to the line piece `under` holds (a
// character that is no piece is drawn over). An axis the pen runs straight
// along takes the pen's style; on an axis it only meets or leaves, a line
// already there keeps its own, so a single line across a double box makes ╫
// and one meeting its side ╢. A lone arm is drawn as the straight piece through it.
std::uint8_t joinedGlyph(std::uint8_t under, Arms pen, LineStyle penStyle);

// The arms as the mirror tables turn their piece about the axis.
Arms mirroredArms(Arms arms, MirrorAxis axis);

}  // namespace pcs
