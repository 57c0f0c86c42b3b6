// The art for a UTF-8 terminal: each byte's glyph in UTF-8, SGR colours as
// terminals show them (90-97 for bright foregrounds, 100-107 for bright
// backgrounds under iCE, blink for bit 7 without), and after every row a reset
// (when a colour is set) and CR LF, so that `cat` and `less -R` show it in a
// terminal of any width. No SAUCE. Pure.
#pragma once

#include "formats/art.h"

namespace pcs {

ArtWrite writeAnsiUtf8(const Art& art);

}  // namespace pcs
