// The console font reader on any bytes (the font is a file the user names): a
// font it accepts has glyphs of 1 to 64 pixels a side, as many bitmaps as its
// header says, taken from the bytes after the header, and a Unicode table that is
// sorted and names only glyphs that exist; a design drawn with it is a PNG image,
// refused only when the font has no glyph for a byte.
#include <algorithm>
#include <string>

#include "formats/art.h"
#include "formats/png_writer.h"
#include "formats/psf_font.h"
#include "fuzz_support.h"

namespace {

using pcs::fuzz::require;

// The header's length: 4 bytes for PSF 1, the header's own field for PSF 2.
std::size_t headerSize(std::string_view bytes) {
    if (bytes[0] == '\x36') return 4;
    std::size_t size = 0;
    for (int i = 11; i >= 8; --i) size = (size << 8) | static_cast<std::uint8_t>(bytes[static_cast<std::size_t>(i)]);
    return size;
}

// A design that uses every byte, so each of the 256 glyphs is looked up.
pcs::Art everyByte() {
    pcs::Art art = pcs::blankArt(80, 24);
    for (std::size_t cell = 0; cell < art.cells.size(); ++cell)
        art.cells[cell].character = static_cast<std::uint8_t>(cell % 256);
    return art;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view bytes = pcs::fuzz::bytesOf(data, size);
    pcs::FontParse parsed = pcs::parsePsfFont(bytes);
    require(parsed.font.has_value() == parsed.error.empty(), "a font or a reason, never both");
    if (!parsed.font) return 0;
    const pcs::PsfFont& font = *parsed.font;

    require(font.width >= 1 && font.width <= 64 && font.height >= 1 && font.height <= 64, "glyphs of 1 to 64 pixels");
    require(font.bytesPerRow == static_cast<std::size_t>(font.width + 7) / 8, "whole bytes a glyph row");
    std::size_t glyphSize = font.bytesPerRow * static_cast<std::size_t>(font.height);
    require(font.glyphCount >= 1 && font.bitmaps.size() == font.glyphCount * glyphSize, "every glyph's bitmap");
    require(bytes.substr(headerSize(bytes), font.bitmaps.size()) ==
                std::string_view(reinterpret_cast<const char*>(font.bitmaps.data()), font.bitmaps.size()),
            "the bitmaps are the bytes after the header");
    require(std::is_sorted(font.unicode.begin(), font.unicode.end(),
                           [](const auto& a, const auto& b) { return a.first < b.first; }),
            "the Unicode table is sorted by character");
    for (const auto& [character, glyph] : font.unicode) {
        require(glyph < font.glyphCount, "the table names only glyphs the font has");
        auto found = font.glyphFor(character);
        require(found && *found <= glyph, "a character's glyph is the first one named for it");
    }
    if (font.unicode.empty())
        for (char32_t character : {U'\0', U'A', U'\xFF', U'\x1FF'}) {
            auto found = font.glyphFor(character);
            bool inOrder = character < font.glyphCount ? found && *found == character : !found;
            require(inOrder, "a font without a table is in code page order");
        }

    pcs::ArtWrite drawn = pcs::writePng(everyByte(), font, 1);
    bool everyGlyph = pcs::findCp437Glyphs(font).missing.empty();
    require(drawn.error.has_value() != everyGlyph, "refused exactly when the font lacks a glyph for a byte");
    if (everyGlyph) require(drawn.bytes.starts_with("\x89PNG\r\n\x1a\n"), "a PNG image");
    return 0;
}
