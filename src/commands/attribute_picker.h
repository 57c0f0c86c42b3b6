// The attribute picker (Alt+A): a window over the design with the 256 PC
// attributes, 16 foregrounds across by 16 backgrounds down, the choice marked
// and named. Its keys read nothing else: no command runs while it is up.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace pcs {

struct Editor;

// "yellow on blue", "white on red, blinking" (bit 7 without iCE colours).
std::string attributeName(std::uint8_t attribute, bool iceColours);

// The choice after one picker key (an extended code as readKey gives it): the
// arrows move it, wrapping around; nullopt for a key that does not move it.
std::optional<std::uint8_t> movedChoice(std::uint8_t choice, std::uint8_t extendedCode);

// Shows the picker and makes the choice the current attribute (Enter or a
// click), or keeps the current one (Esc). The design is shown again after.
void pickAttribute(Editor& editor);

}  // namespace pcs
