// Text drawn in a letter font: one line of letters as cells, with which of
// them are drawn and which leave what is under them. Pure.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "formats/letter_font.h"
#include "platform/platform.h"

namespace pcs {

inline constexpr int OutlineStyleCount = 19;

struct LetteringOptions {
    int outlineStyle = 0;           // 0..OutlineStyleCount-1, for outline fonts
    bool fullWidth = false;         // FIGlet: each glyph whole, no fitting or smushing
    std::uint8_t attribute = 0x07;  // for block and outline fonts
    int spaceGap = 0;               // TheDraw: columns a space moves on; 0: the width of the font's 'i'
};

struct LetteredLine {
    int width = 0, height = 0;
    std::vector<Cell> cells;  // row-major, width * height
    std::vector<bool> drawn;  // false: leave what is under it
    int missing = 0;          // characters the font has no glyph for (nor its capital)
};

// `text` in code page 437 bytes, one line (control characters are missing).
LetteredLine letterLine(const LetterFont& font, std::string_view text, const LetteringOptions& options);

// `text` broken into lines of at most `width` columns at blanks (a word wider
// than that at its letters), as figlet breaks them; '\n' starts a new line.
// Right to left FIGlet fonts are set against the right edge, as figlet sets them.
std::vector<LetteredLine> letterText(const LetterFont& font, std::string_view text, const LetteringOptions& options,
                                     int width);

// The character an outline glyph's byte is drawn with in a style: 'A' to 'N'
// the style's edges and corners, 'O' to 'Q' blanks, any other byte itself.
std::uint8_t outlineCharacter(std::uint8_t code, int style);

}  // namespace pcs
