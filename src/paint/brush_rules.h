// What each brush makes of one cell: pure rules, no editor. The half-block
// rules see a cell as two pixels, top and bottom, and choose the glyph and
// attribute that show both.
#pragma once

#include <cstdint>

#include "model/paint_state.h"
#include "platform/platform.h"

namespace pcs {

inline constexpr Cell PlainBlank{' ', 0x07};

// The character brush: the character in the attribute.
constexpr Cell characterPainted(std::uint8_t character, std::uint8_t attribute) { return {character, attribute}; }

// The colour brush: only the part of the attribute it paints, the character kept.
constexpr Cell colourPainted(Cell cell, std::uint8_t attribute, ColourPart part) {
    constexpr int ForegroundBits = 0x0F;
    constexpr int BackgroundBits = 0xF0;
    const int kept = part == ColourPart::Foreground   ? BackgroundBits
                     : part == ColourPart::Background ? ForegroundBits
                                                      : 0;
    return {cell.character, static_cast<std::uint8_t>((cell.attribute & kept) | (attribute & ~kept & 0xFF))};
}

// The shade brush: one shade darker (steps > 0) or lighter (< 0) along blank,
// ░, ▒, ▓, █, stopping at the ends; a character not on the scale counts as
// blank. The shade takes the foreground of `attribute`, the background stays.
Cell shadeStepped(Cell cell, std::uint8_t attribute, int steps);

// The colours of a cell's two halves: ▀ ▄ █ and the blanks (00h, 20h, FFh)
// in the cell's colours, any other character two halves of its background.
struct HalfColours {
    std::uint8_t top = 0;
    std::uint8_t bottom = 0;
    friend bool operator==(const HalfColours&, const HalfColours&) = default;
};
HalfColours halvesOf(Cell cell, bool iceColours);
// Whether the cell is one the half-block brush sees as two pixels.
bool holdsHalves(Cell cell);

// The cell showing two halves, the painted one in the foreground where it can
// be. Without iCE colours a bright colour cannot be a background: when both
// halves are bright the half not painted takes its dark twin, and `approximated`
// says so.
struct HalvesCell {
    Cell cell;
    bool approximated = false;
};
HalvesCell cellOfHalves(HalfColours halves, CellHalf painted, bool iceColours);

// The half-block brush: one half of the cell set to `colour`.
HalvesCell halfPainted(Cell cell, CellHalf half, std::uint8_t colour, bool iceColours);

}  // namespace pcs
