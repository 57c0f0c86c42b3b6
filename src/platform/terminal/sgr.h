// PC text attributes as SGR: foreground bits 0-3 in PC colour order, background
// bits 4-6, and bit 7 either blink or, with iCE colours, the bright half of 16
// backgrounds. Only what changed between two attributes is sent.
#pragma once

#include <cstdint>
#include <string>

namespace pcs {

enum class BitSeven : std::uint8_t { Blink, BrightBackground };

// Appends the SGR that turns the terminal's pen from `from` into `to` (nothing when equal).
void appendSgrChange(std::string& out, std::uint8_t from, std::uint8_t to, BitSeven bitSeven = BitSeven::Blink);
// Appends an SGR that sets `attribute` whatever the pen was before.
void appendSgrReset(std::string& out, std::uint8_t attribute, BitSeven bitSeven = BitSeven::Blink);

inline constexpr int foregroundOf(std::uint8_t attribute) { return attribute & 0x0F; }
// 0-7, or 0-15 with bright backgrounds.
inline constexpr int backgroundOf(std::uint8_t attribute, BitSeven bitSeven = BitSeven::Blink) {
    return bitSeven == BitSeven::Blink ? (attribute >> 4) & 0x07 : attribute >> 4;
}
inline constexpr bool blinks(std::uint8_t attribute, BitSeven bitSeven = BitSeven::Blink) {
    return bitSeven == BitSeven::Blink && (attribute & 0x80) != 0;
}

}  // namespace pcs
