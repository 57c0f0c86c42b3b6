// The art as a palette PNG, written by libpng a pixel row at a time: each cell
// its glyph in its foreground on its background, from the art's own font and
// palette when it has them, else from a console font and the VGA colours. An
// art in light grey on black only is a 1-bit image, any other a 4-bit one.
#pragma once

#include "formats/art.h"
#include "formats/psf_font.h"

namespace pcs {

// `scale`: every pixel drawn scale x scale.
ArtWrite writePng(const Art& art, const PsfFont& consoleFont, int scale);

}  // namespace pcs
