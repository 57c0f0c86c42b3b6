// The escape sequences terminals send for keys, in one table: each canonical
// sequence with the PC key it stands for. Canonical means with the xterm
// modifier parameter taken out (CSI 1;5H is looked up as CSI H with Ctrl).
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace pcs {

// Terminals whose keys collide with other terminals' forms of other keys: st
// sends CSI P for Del (elsewhere F1), rxvt CSI 23~ for Shift+F1 (elsewhere F11).
// Told apart by TERM, since nothing else in the input says which it is.
enum class TerminalFamily : std::uint8_t { Other, St, Rxvt };

TerminalFamily terminalFamilyOf(std::string_view term);

struct KeySequence {
    std::string_view bytes;
    std::string_view key;                  // a name in the PC key table
    std::uint8_t modifiers = 0;            // pc_keys Modifier bits the sequence itself implies
    std::optional<TerminalFamily> only{};  // a colliding form: this family's meaning
};

// The family's own row first, then the rows every terminal shares.
const KeySequence* findKeySequence(std::string_view bytes, TerminalFamily family = TerminalFamily::Other);

}  // namespace pcs
