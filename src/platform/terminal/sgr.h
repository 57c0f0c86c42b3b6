// PC text attributes (platform/pc_attribute.h) as SGR. Only what changed
// between two attributes is sent.
#pragma once

#include <cstdint>
#include <string>

#include "platform/pc_attribute.h"

namespace pcs {

enum class BitSeven : std::uint8_t { Blink, BrightBackground };

// Appends the SGR that turns the terminal's pen from `from` into `to` (nothing when equal).
void appendSgrChange(std::string& out, std::uint8_t from, std::uint8_t to, BitSeven bitSeven = BitSeven::Blink);
// Appends an SGR that sets `attribute` whatever the pen was before.
void appendSgrReset(std::string& out, std::uint8_t attribute, BitSeven bitSeven = BitSeven::Blink);

// The attribute's background as the terminal shows it: 0-7, or 0-15 with bright backgrounds.
constexpr int shownBackgroundOf(std::uint8_t attribute, BitSeven bitSeven) {
    return backgroundOf(attribute, bitSeven == BitSeven::BrightBackground);
}

}  // namespace pcs
