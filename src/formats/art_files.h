// The formats that hold a whole piece of art, cells and attributes, and can be
// read back: reading and writing them by their FileFormat, for the file menu's
// load and save and for the converter alike. Pure.
#pragma once

#include <string_view>

#include "formats/art.h"

namespace pcs {

// Ansi, Bin and XBin.
bool holdsArt(FileFormat format);

// For a format that holdsArt; any other is an error.
ArtRead readArtBytes(FileFormat format, std::string_view bytes);
// Ansi, AnsiUtf8, Bin and XBin; any other is an error.
ArtWrite writeArtBytes(FileFormat format, const Art& art);

}  // namespace pcs
