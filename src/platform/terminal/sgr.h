// PC text attributes as SGR: foreground bits 0-3 in PC colour order, background
// bits 4-6, blink bit 7. Only what changed between two attributes is sent.
#pragma once

#include <cstdint>
#include <string>

namespace pcs {

// Appends the SGR that turns the terminal's pen from `from` into `to` (nothing when equal).
void appendSgrChange(std::string& out, std::uint8_t from, std::uint8_t to);
// Appends an SGR that sets `attribute` whatever the pen was before.
void appendSgrReset(std::string& out, std::uint8_t attribute);

inline constexpr int foregroundOf(std::uint8_t attribute) { return attribute & 0x0F; }
inline constexpr int backgroundOf(std::uint8_t attribute) { return (attribute >> 4) & 0x07; }
inline constexpr bool blinks(std::uint8_t attribute) { return (attribute & 0x80) != 0; }

}  // namespace pcs
