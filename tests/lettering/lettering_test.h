// Fonts made as data for the lettering tests, and a shelf that hands them to
// the editor: glyphs drawn as rows of text, '.' a transparent cell.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "formats/letter_font.h"
#include "model/lettering_state.h"

namespace pcs::testing::lettering {

inline Glyph glyphOf(const std::vector<std::string>& rows, std::uint8_t attribute = 0x07) {
    Glyph glyph{.width = static_cast<int>(rows.front().size()), .height = static_cast<int>(rows.size())};
    for (const std::string& row : rows)
        for (char ch : row) {
            const bool transparent = ch == '.';
            glyph.cells.push_back({static_cast<std::uint8_t>(transparent ? ' ' : ch), attribute});
            glyph.marks.push_back(transparent ? GlyphMark::Transparent : GlyphMark::Drawn);
        }
    return glyph;
}

// Capitals only, of three heights, one column between letters.
inline LetterFont blockFont() {
    LetterFont font{.name = "Tall Block", .fileName = "tall.tdf", .kind = FontKind::Block, .spacing = 1, .height = 3};
    font.glyphs['A'] = glyphOf({".A.", "AAA", "A.A"});
    font.glyphs['H'] = glyphOf({"H.H", "HHH", "H.H"});
    font.glyphs['I'] = glyphOf({"I", "I", "I"});
    font.glyphs['L'] = glyphOf({"L.", "LL"});
    return font;
}

inline constexpr std::uint8_t ColourGlyphAttribute = 0x4E;

inline LetterFont colourFont() {
    LetterFont font{.name = "Colour Box", .fileName = "paint.tdf", .kind = FontKind::Colour, .spacing = 0, .height = 2};
    font.glyphs['O'] = glyphOf({"OO", "OO"}, ColourGlyphAttribute);
    return font;
}

// One glyph of outline codes, drawn through the style chosen.
inline LetterFont outlineFont() {
    LetterFont font{.name = "Thin Line", .fileName = "thin.tdf", .kind = FontKind::Outline, .spacing = 0, .height = 2};
    font.glyphs['O'] = glyphOf({"AB", "CD"});
    return font;
}

struct ShelfFont {
    FoundFont found;
    FontLoad load;
};

inline ShelfFont onShelf(LetterFont font) {
    FoundFont found{.path = font.fileName, .name = font.name, .fileName = font.fileName, .kind = font.kind};
    return {.found = found, .load = {.font = std::move(font)}};
}

// The block, colour and outline fonts, and one whose file cannot be read.
inline std::vector<ShelfFont> testShelfFonts() {
    ShelfFont broken{.found = {.path = "broken.tdf", .name = "Broken", .fileName = "broken.tdf"},
                     .load = {.error = "broken.tdf: the glyph offsets run past the end"}};
    return {onShelf(blockFont()), onShelf(colourFont()), onShelf(outlineFont()), broken};
}

inline FontShelf shelfOf(std::vector<ShelfFont> fonts) {
    return {.list =
                [fonts] {
                    std::vector<FoundFont> found;
                    for (const ShelfFont& font : fonts) found.push_back(font.found);
                    return found;
                },
            .load =
                [fonts](const FoundFont& wanted) {
                    for (const ShelfFont& font : fonts)
                        if (font.found.path == wanted.path) return font.load;
                    return FontLoad{.error = wanted.path + ": no such font"};
                }};
}

}  // namespace pcs::testing::lettering
