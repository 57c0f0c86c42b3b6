// Characters code page 437 lacks, each taken to the glyph that looks most like
// it: eighth blocks and quadrants to the half blocks, heavy, dashed and rounded
// box pieces to the single lines, curly quotes and dashes to ASCII. For text
// that comes from elsewhere (UTF-8 art, a paste), where '?' would lose the
// shape. Pure data: knows nothing of who asks.
#pragma once

#include <cstdint>
#include <optional>

namespace pcs {

// The nearest byte for a code point without a glyph of its own; nothing for
// one that has a glyph (cp437FromCodePoint) or that nothing looks like.
std::optional<std::uint8_t> cp437NearGlyph(char32_t codePoint);

// Its own glyph, else the nearest, else nothing.
std::optional<std::uint8_t> cp437GlyphOrNear(char32_t codePoint);

}  // namespace pcs
