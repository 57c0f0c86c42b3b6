// The escape sequences terminals send for keys, in one table: each canonical
// sequence with the PC key it stands for. Canonical means with the xterm
// modifier parameter taken out (CSI 1;5H is looked up as CSI H with Ctrl).
#pragma once

#include <cstdint>
#include <string_view>

namespace pcs {

struct KeySequence {
    std::string_view bytes;
    std::string_view key;        // a name in the PC key table
    std::uint8_t modifiers = 0;  // pc_keys Modifier bits the sequence itself implies
};

const KeySequence* findKeySequence(std::string_view bytes);

}  // namespace pcs
