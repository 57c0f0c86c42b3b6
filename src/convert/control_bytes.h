// Design bytes that a byte-for-byte output cannot hold. In an ansi file BEL, BS,
// TAB, LF, CR, 1Ah and ESC act instead of showing their glyphs, in a terminal
// and in art viewers alike; in a screen file CR and 1Ah end a line and the file.
// A zero byte shows as a blank but is dropped or ignored by readers, so it is
// written as the blank it shows. Pure.
#pragma once

#include <optional>
#include <vector>

#include "convert/diagnostic.h"
#include "convert/formats.h"
#include "convert/text_reader.h"
#include "disk/screen_file.h"

namespace pcs {

struct RowsFitted {
    std::vector<Diagnostic> warnings;
    std::optional<Diagnostic> error;  // at the design's row and column
};

// Changes the rows so that `format` holds them: zero bytes to blanks, and with
// Lossy each byte the format cannot hold to '?'; without it the first is an error.
RowsFitted fitRowsToFormat(ScreenFileRows& rows, Format format, Strictness strictness);

}  // namespace pcs
