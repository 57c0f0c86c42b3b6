// Design bytes that an output cannot hold. In an ansi file BEL, BS, TAB, LF, CR,
// 1Ah and ESC act instead of showing their glyphs, in a terminal and in art
// viewers alike, and a zero byte is dropped by readers, so it is written as the
// blank it shows. Text has no character for a zero byte at all. The screen
// file's exact layout holds every byte. Pure.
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

// Changes the rows so that `format` holds them: with Lossy each byte the format
// cannot hold becomes its stand-in ('?', a blank for a zero byte) with a
// warning; without it the first is an error.
RowsFitted fitRowsToFormat(ScreenFileRows& rows, Format format, Strictness strictness);

}  // namespace pcs
