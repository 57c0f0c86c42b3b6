// Art from text: UTF-8 (the text output) or code page 437 bytes (plain PC
// text), as wide as its longest line and as tall as its last line, at least
// 80x24 and at most LargestArtWidth x LargestArtHeight. Pure, over the whole input.
// - LF and CR LF end a line; a tab moves to the next multiple of 8 columns;
// - a code page 437 input ends at its SAUCE record or its first 1Ah;
// - code page 437 text wraps at column 80, as art viewers show it; in UTF-8 text
//   a line longer than the limit is an error;
// - blanks past the last column and blank lines past the last row the limits
//   allow are dropped: nothing visible is lost by that;
// - anything else that does not fit, or has no code page 437 glyph, is an error
//   at its line and column; --lossy makes it a '?' or cuts it, with a warning;
// - escape sequences (colour, cursor moves) are refused even then: this reads
//   plain text, not coloured or animated art.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "formats/art.h"
#include "formats/diagnostic.h"

namespace pcs {

enum class TextEncoding { Utf8, Cp437 };

struct TextArtRead {
    Art art;
    std::vector<Diagnostic> warnings;
    std::optional<Diagnostic> error;  // the art is not to be used when set
};
TextArtRead readTextArt(std::string_view bytes, Strictness strictness, TextEncoding encoding = TextEncoding::Utf8);

}  // namespace pcs
