// The art for a UTF-8 terminal: each byte's glyph in UTF-8, SGR colours as
// terminals show them (90-97 for bright foregrounds, 100-107 for bright
// backgrounds under iCE, blink for bit 7 without), and after every row a reset
// and CR LF, so that `cat` and `less -R` show it in a terminal of any width.
// Every cell of every row is painted, light grey on black too, so that the art
// is whole on a terminal whose own colours are others. No SAUCE. Pure.
// It reads back as the same cells (formats/ansi_reader.h, AnsiLayout::Terminal):
// every byte has a character of its own (0 and FFh distinct blanks), and every
// row is as wide as the art.
#pragma once

#include "disk/sink_buffer.h"
#include "formats/art.h"

namespace pcs {

ArtWrite writeAnsiUtf8(const Art& art);
void writeAnsiUtf8(const Art& art, SinkBuffer& out);  // a row at a time

// The SGR sequence that sets both colours (and blink) of an attribute, from a reset.
std::string terminalColours(std::uint8_t attribute, bool iceColours);

}  // namespace pcs
