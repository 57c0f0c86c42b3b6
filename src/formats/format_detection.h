// Which format a design file is read in, from its name and its bytes, for the
// editor's load and the converter alike:
// - a file laid out exactly as the editor writes screen files is one, whatever
//   its name, but UTF-8 of that layout named .utf8.ans or .txt is what its
//   name says;
// - else a file that begins "XBIN" 1Ah is XBin, whatever its name (the
//   emergency copy NAME.save of a design in colour is one);
// - else the name's ending decides;
// - a name with no known ending goes by the data type of its SAUCE record.
// Pure: the caller reads the file's first and last bytes.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "disk/screen_file.h"
#include "formats/art.h"

namespace pcs {

// Enough of the file's start to tell the screen file's exact layout: a file of
// more bytes than ScreenFileSize is not in it.
inline constexpr std::size_t DetectionHeadSize = ScreenFileSize + 1;

// `head`: the file's first DetectionHeadSize bytes (all of a shorter one);
// `tail`: its last bytes, at least a SAUCE record's worth (all of a shorter
// one). Nothing when neither the name nor the bytes say.
std::optional<FileFormat> detectFileFormat(std::string_view path, std::string_view head, std::string_view tail);

}  // namespace pcs
