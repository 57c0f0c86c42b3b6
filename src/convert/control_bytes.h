// Art bytes that an output cannot hold. In an ansi file TAB, LF, CR, 1Ah and
// ESC act instead of showing their glyphs, in a terminal and in art viewers
// alike (BEL, BS and the zero byte are drawn as glyphs). Text has no character
// for a zero byte at all. The screen file's exact layout holds every byte. Pure.
#pragma once

#include <optional>
#include <vector>

#include "convert/diagnostic.h"
#include "formats/art.h"

namespace pcs {

struct ArtFitted {
    std::vector<Diagnostic> warnings;
    std::optional<Diagnostic> error;  // at the art's row and column
};

// Changes the art so that `format` holds it: with Lossy each byte the format
// cannot hold becomes its stand-in with a warning; without it the first is an
// error.
ArtFitted fitArtToFormat(Art& art, FileFormat format, Strictness strictness);

}  // namespace pcs
