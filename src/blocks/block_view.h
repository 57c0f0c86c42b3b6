// The text view while a block is marked or floats: the design with the block in
// reverse video, on the display only. A floating block is drawn over the design
// (and a lifted one's first place shown blank) until it is stamped.
#pragma once

#include <cstdint>

namespace pcs {

struct Editor;

// How a marked cell shows: its colours swapped, brightness kept with the ink and
// blink kept (with iCE colours all four bits of each swapped). Where that would
// look the same (ink and paper of one colour, or ink the bright twin of its
// paper, as in a ▒ in 4Ch) the paper turns to its opposite colour and the ink
// changes brightness, so ink and paper both differ from the unmarked cell's.
constexpr std::uint8_t markedAttribute(std::uint8_t attribute, bool iceColours) {
    const int paperBits = iceColours ? 0x0F : 0x07;  // the bright bit is blink without iCE colours
    const int ink = attribute & 0x0F;
    const int paper = (attribute >> 4) & paperBits;
    const int kept = attribute & 0xF0 & ~(paperBits << 4);
    const int swappedInk = (paper & 0x07) | ((iceColours ? paper : ink) & 0x08);
    const int swappedPaper = ink & paperBits;
    if (swappedInk != ink && swappedPaper != paper)
        return static_cast<std::uint8_t>(kept | (swappedPaper << 4) | swappedInk);
    return static_cast<std::uint8_t>(kept | ((paper ^ 0x07) << 4) | (ink ^ 0x08));
}

// The view as the block mode shows it, and the cursor on the edit cursor.
void showBlockView(Editor& editor);

}  // namespace pcs
