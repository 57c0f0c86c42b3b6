// Reading ANSI art: code page 437 bytes with SGR colour codes, laid out as art
// viewers lay them out. Pure, one pass over the bytes.
// - The width is SAUCE's, else 80; a line wraps there. iCE colours come from
//   SAUCE's flag. 1Ah and the SAUCE record end the art.
// - CR LF and LF end a line; a lone CR goes back to the first column; a tab
//   moves to the next multiple of 8 columns.
// - SGR 0, 1, 5, 30-37 and 40-47 set the attribute; any other escape sequence
//   is refused at its line and column.
// - The art is at least 24 rows, as a screen is, and at most LargestArtHeight.
#pragma once

#include <string_view>

#include "formats/art.h"

namespace pcs {

struct AnsiReadOptions {
    int defaultWidth = 80;  // without a SAUCE width
};

ArtRead readAnsi(std::string_view bytes, const AnsiReadOptions& options);

}  // namespace pcs
