// The PC's text attribute byte, in one place: foreground in bits 0-3 in the
// PC's colour order, background in bits 4-6, and bit 7 either blink or, with
// iCE colours, the bright half of 16 backgrounds; and the characters that show
// no pixels, whose cell looks like its background alone. The terminal's SGR and
// renderer and the file formats all read it through these. Pure.
#pragma once

#include <array>
#include <cstdint>

namespace pcs {

inline constexpr std::uint8_t PlainAttribute = 0x07;  // light grey on black
inline constexpr std::uint8_t BlinkBit = 0x80;        // or, with iCE colours, the bright half of the backgrounds

constexpr int foregroundOf(std::uint8_t attribute) { return attribute & 0x0F; }
// 0-7, or 0-15 where bit 7 means a bright background.
constexpr int backgroundOf(std::uint8_t attribute, bool iceColours) {
    return iceColours ? attribute >> 4 : (attribute >> 4) & 0x07;
}
constexpr bool blinks(std::uint8_t attribute, bool iceColours) { return !iceColours && (attribute & BlinkBit); }

// The character shows no pixels (20h, and 0 and FFh, which the PC shows as blanks).
constexpr bool showsBlank(std::uint8_t character) { return character == ' ' || character == 0 || character == 0xFF; }

// A PC colour 0-7 (black, blue, green, cyan, red, magenta, brown, light grey) as
// ANSI numbers it in SGR 30-37 and 40-47 (black, red, green, yellow, blue,
// magenta, cyan, white); the same table maps back.
inline constexpr std::array<std::uint8_t, 8> AnsiColourOfPc = {0, 4, 2, 6, 1, 5, 3, 7};

}  // namespace pcs
