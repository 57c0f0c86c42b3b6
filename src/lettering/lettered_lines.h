// The line of letters being typed, drawn again whole from the cells that were
// under it at each key, as FIGlet's smushing may change the letter before the
// new one: so Backspace takes a letter back exactly. What the line's letters
// leave transparent shows what was under them.
#pragma once

#include <string_view>

#include "formats/letter_font.h"
#include "formats/lettering.h"
#include "model/lettering_state.h"

namespace pcs {

struct Design;

// The rows of the tallest glyph `text` is drawn with (a lower-case letter the
// font lacks with its capital); the font's height when it draws none.
int tallestGlyph(const LetterFont& font, std::string_view text);
// A line begun at (row, col) in a font `fontHeight` rows tall.
LineUnderWay beginLine(const Design& design, int row, int col, int fontHeight);
// The cells under the line, with `lettered` drawn over them where its cells are
// drawn, cut at the design's edges.
void drawLine(Design& design, LineUnderWay& line, const LetteredLine& lettered);

}  // namespace pcs
