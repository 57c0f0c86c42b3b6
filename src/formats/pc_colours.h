// The PC's 16 text colours: the attribute byte's parts, the VGA's colours as RGB,
// and their numbers in ANSI's order. Pure.
#pragma once

#include <array>
#include <cstdint>

#include "platform/platform.h"

namespace pcs {

inline constexpr std::uint8_t PlainAttribute = 0x07;  // light grey on black
inline constexpr std::uint8_t BlinkBit = 0x80;        // or, with iCE colours, the bright half of the backgrounds

struct Rgb {
    std::uint8_t red, green, blue;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// In the PC's order: black, blue, green, cyan, red, magenta, brown, light grey,
// then the bright eight.
inline constexpr std::array<Rgb, 16> VgaColours = {{
    {0x00, 0x00, 0x00},
    {0x00, 0x00, 0xAA},
    {0x00, 0xAA, 0x00},
    {0x00, 0xAA, 0xAA},
    {0xAA, 0x00, 0x00},
    {0xAA, 0x00, 0xAA},
    {0xAA, 0x55, 0x00},
    {0xAA, 0xAA, 0xAA},
    {0x55, 0x55, 0x55},
    {0x55, 0x55, 0xFF},
    {0x55, 0xFF, 0x55},
    {0x55, 0xFF, 0xFF},
    {0xFF, 0x55, 0x55},
    {0xFF, 0x55, 0xFF},
    {0xFF, 0xFF, 0x55},
    {0xFF, 0xFF, 0xFF},
}};

// A PC colour's number in SGR 30-37 (ANSI's order: red is 1, blue 4).
inline constexpr std::array<std::uint8_t, 8> AnsiColourOfPc = {0, 4, 2, 6, 1, 5, 3, 7};

constexpr int foregroundOf(std::uint8_t attribute) { return attribute & 0x0F; }
// 0-7, or 0-15 where bit 7 means a bright background.
constexpr int backgroundOf(std::uint8_t attribute, bool iceColours) {
    return iceColours ? attribute >> 4 : (attribute >> 4) & 0x07;
}
constexpr bool blinks(std::uint8_t attribute, bool iceColours) { return !iceColours && (attribute & BlinkBit); }

// The character shows no pixels (20h, and 0 and FFh, which the PC shows as blanks).
constexpr bool showsBlank(std::uint8_t character) { return character == ' ' || character == 0 || character == 0xFF; }

// A character that a line's end may drop: the blank, and the zero byte that
// readers drop anyway. FFh is another byte and is kept.
constexpr bool isTrimmableCharacter(std::uint8_t character) { return character == ' ' || character == 0; }
// ... in the plain attribute, which is what a reader fills a row's end with.
constexpr bool isTrimmable(const Cell& cell) {
    return isTrimmableCharacter(cell.character) && cell.attribute == PlainAttribute;
}

// The cell shows something that light grey on black would not show.
constexpr bool showsColour(const Cell& cell) {
    if (showsBlank(cell.character)) return (cell.attribute & 0xF0) != 0;
    return cell.attribute != PlainAttribute;
}

// The colours of a palette of 0..63 levels (XBin's), as 8-bit RGB.
std::array<Rgb, 16> coloursOfPalette(const std::array<std::uint8_t, 48>& palette);

}  // namespace pcs
