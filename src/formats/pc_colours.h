// The PC's 16 text colours: the VGA's colours as RGB and what a cell shows;
// the attribute byte's parts and ANSI's order are platform/pc_attribute.h's. Pure.
#pragma once

#include <array>
#include <cstdint>

#include "platform/pc_attribute.h"
#include "platform/platform.h"

namespace pcs {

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
