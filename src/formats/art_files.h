// The formats that hold a whole piece of art, cells and attributes, and can be
// read back: reading and writing them by their FileFormat, for the file menu's
// load and save and for the converter alike. Pure.
#pragma once

#include <string_view>

#include "disk/sink_buffer.h"
#include "formats/ansi_reader.h"
#include "formats/ansi_writer.h"
#include "formats/art.h"

namespace pcs {

// Ansi, AnsiUtf8, Bin and XBin.
bool holdsArt(FileFormat format);

// For a format that holdsArt; any other is an error. `ansi` is how ANSI is read;
// AnsiUtf8 is ANSI in UTF-8 (unless `ansi` names an encoding) laid out as a
// terminal shows it. A BIN without a SAUCE width is `ansi.defaultWidth` wide.
ArtRead readArtBytes(FileFormat format, std::string_view bytes, const AnsiReadOptions& ansi = {});
// Ansi, AnsiUtf8, Bin and XBin; any other is an error. `file` is what ANSI is.
ArtWrite writeArtBytes(FileFormat format, const ArtView& view, AnsiFile file = AnsiFile::Art);
// The same handed to `out`; nothing is appended when the art is refused.
ArtWrite writeArtBytes(FileFormat format, const ArtView& view, SinkBuffer& out, AnsiFile file = AnsiFile::Art);

}  // namespace pcs
