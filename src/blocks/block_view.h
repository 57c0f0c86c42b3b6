// The text view while a block is marked or floats: the design with the block in
// reverse video, on the display only. A floating block is drawn over the design
// (and a lifted one's first place shown blank) until it is stamped.
#pragma once

#include <cstdint>

namespace pcs {

struct Editor;

// Foreground and background colours swapped; brightness and blink stay.
constexpr std::uint8_t reversedAttribute(std::uint8_t attribute) {
    constexpr std::uint8_t Bright = 0x08, Blink = 0x80;
    const auto foreground = static_cast<std::uint8_t>(attribute & 0x07);
    const auto background = static_cast<std::uint8_t>((attribute >> 4) & 0x07);
    return static_cast<std::uint8_t>((attribute & (Bright | Blink)) | background | (foreground << 4));
}

// The view as the block mode shows it, and the cursor on the edit cursor.
void showBlockView(Editor& editor);

}  // namespace pcs
