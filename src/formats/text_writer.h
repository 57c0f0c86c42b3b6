// The art as UTF-8 text, each byte the glyph the editor's display shows for it
// (FFh the no-break space, so that it reads back as itself), one line a row,
// and the row trimming that the text-like outputs share. Pure.
#pragma once

#include <string>

#include "disk/sink_buffer.h"
#include "formats/art.h"

namespace pcs {

enum class LineEnd { Lf, CrLf };

// The row's characters up to the last one that is not a blank or a zero byte.
std::string rowCharacters(const Art& art, int row);
// The row's width up to its last cell that is not a blank (20h) in the plain
// attribute, what a reader fills a row's end with: what the outputs that keep
// colours write of it. A zero byte is a character of its own there.
int plainTrimmedWidth(const Art& art, int row);
// The glyphs of those.
std::string rowText(const Art& art, int row);

// Text holds no colours: an art that shows any is refused, or with Lossy
// written with one warning that they were dropped.
ArtWrite writeText(const Art& art, LineEnd lineEnd, Strictness strictness);
// The same handed to `out` a row at a time; nothing is appended when refused.
ArtWrite writeText(const Art& art, LineEnd lineEnd, Strictness strictness, SinkBuffer& out);

// Whether any cell shows a colour other than light grey on black.
bool showsAnyColour(const Art& art);

}  // namespace pcs
