// BIN files: nothing but the cells, a character byte and an attribute byte
// each, row after row. The width is SAUCE's (twice its FileType), else the
// given one (80 unless told); the height is what the size gives. Pure.
#pragma once

#include <string_view>

#include "disk/byte_ranges.h"
#include "formats/art.h"

namespace pcs {

ArtRead readBin(std::string_view bytes);
ArtRead readBin(std::string_view bytes, int defaultWidth);
// The same from a file read a piece at a time: its SAUCE from the end first,
// then the cells.
ArtRead readBin(ByteRanges& bytes, int defaultWidth);
// The cells and a SAUCE record (the art's fields, its width and iCE colours).
// Widths BIN cannot name (odd, or over 510) are refused.
ArtWrite writeBin(const Art& art);
// The same handed to `out`; nothing is appended when refused.
ArtWrite writeBin(const ArtView& view, SinkBuffer& out);

}  // namespace pcs
