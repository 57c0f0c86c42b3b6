// TheDraw font files (.tdf): a collection of outline, block and colour fonts,
// each with glyphs for '!' to '~'. Every field after the signature is
// untrusted: offsets, sizes and glyph streams are checked against the bytes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "formats/letter_font.h"

namespace pcs {

inline constexpr std::string_view TdfSignature = "\x13TheDraw FONTS file\x1A";

bool isTdfFile(std::string_view bytes);

struct TdfRead {
    std::vector<LetterFont> fonts;
    std::string error;  // "FILE: ..." when the file cannot be used
};

// Every font of the file (a font that is damaged refuses the file).
TdfRead readTdfFonts(std::string_view bytes, const std::string& fileName);

}  // namespace pcs
