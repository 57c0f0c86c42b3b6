// The glyph grid (Alt+G in paint mode): a window over the design with the 256
// code page 437 glyphs, 16 a row, the choice marked and its code named in hex
// and decimal. Like the attribute picker its keys read nothing else.
#pragma once

#include <cstdint>
#include <optional>

namespace pcs {

struct Editor;

// Shows the grid with `current` chosen and returns the glyph taken (Enter, F2
// or a click), or nullopt when the old one stays (Esc, F10). The arrows move
// the choice, wrapping around; Home, End the row's ends; PgUp, PgDn the
// column's; a typed character moves it to that glyph. The design is shown again after.
std::optional<std::uint8_t> pickGlyph(Editor& editor, std::uint8_t current);

}  // namespace pcs
