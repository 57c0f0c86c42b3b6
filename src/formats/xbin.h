// XBin files: an 11-byte header ("XBIN", 1Ah, width, height, font height,
// flags), then an optional palette of 16 colours, an optional font of 256 or
// 512 glyphs, and the cells, plain or run-length compressed; a SAUCE record may
// follow. Pure; the reader never sets aside more cells than the bytes can hold.
#pragma once

#include <string_view>

#include "disk/byte_ranges.h"
#include "formats/art.h"

namespace pcs {

ArtRead readXBin(std::string_view bytes);
// The same from a file read a piece at a time: plain cells straight into the
// art; compressed ones are read whole, as the art keeps them.
ArtRead readXBin(ByteRanges& bytes);
// Compressed when the art was read compressed (each row whose cells are
// unchanged as it was read), else uncompressed; the palette and the font only
// when the art has them; the art's SAUCE record after the cells when it has one.
ArtWrite writeXBin(const Art& art);
ArtWrite writeXBin(const ArtView& view, SinkBuffer& out);  // a row at a time

}  // namespace pcs
