// The art for a UTF-8 terminal: each byte's glyph in UTF-8, SGR colours as
// terminals show them (90-97 for bright foregrounds, 100-107 for bright
// backgrounds under iCE, blink for bit 7 without), and after every row a reset
// (when a colour is set) and CR LF, so that `cat` and `less -R` show it in a
// terminal of any width. No SAUCE. Pure.
// It reads back as the same cells (formats/ansi_reader.h, AnsiLayout::Terminal):
// every byte has a character of its own (0 and FFh distinct blanks), a row ends
// at its last cell that is not a blank in 07h, and the first row is written
// whole when no row reaches the width, which is then the widest row's.
#pragma once

#include "disk/sink_buffer.h"
#include "formats/art.h"

namespace pcs {

ArtWrite writeAnsiUtf8(const Art& art);
void writeAnsiUtf8(const Art& art, SinkBuffer& out);  // a row at a time

}  // namespace pcs
