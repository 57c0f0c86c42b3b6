// Linux console fonts (PSF 1 and 2): the glyph bitmaps and the Unicode table
// that says which characters each glyph shows. Parsing is pure; loading reads a
// file, gzip'd or not, as the fonts are shipped.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pcs {

struct PsfFont {
    int width = 0;
    int height = 0;
    std::size_t bytesPerRow = 0;  // each glyph row, leftmost pixel in the top bit
    std::size_t glyphCount = 0;
    std::vector<std::uint8_t> bitmaps;                      // glyphCount glyphs, one after another
    std::vector<std::pair<char32_t, std::size_t>> unicode;  // sorted by code point; the first glyph named wins

    // A glyph's bitmap: height rows of bytesPerRow bytes.
    std::span<const std::uint8_t> glyph(std::size_t index) const;
    // The glyph that shows this character: from the Unicode table, or, for a font
    // without one, by the character's own number (such fonts are in code page order).
    std::optional<std::size_t> glyphFor(char32_t codePoint) const;
    bool pixel(std::size_t index, int x, int y) const;
};

struct FontParse {
    std::optional<PsfFont> font;
    std::string error;
};

FontParse parsePsfFont(std::string_view bytes);

// The glyph of every code page 437 byte in the font, found through the
// character the display shows for it, or the first byte it has none for.
struct Cp437Glyphs {
    std::array<std::size_t, 256> index{};
    std::string missing;
};
Cp437Glyphs findCp437Glyphs(const PsfFont& font);
// A regular file only; its problem as a sentence, naming nothing but the problem.
FontParse loadPsfFont(const std::string& path);

}  // namespace pcs
