// A mode's keys as one table, so each mode's table reads like the table that
// defines it: {trap, label, user key, command} rows for the keys traps catch,
// installed by one function, and {code or character, command} rows for the keys
// the mode reads itself, looked up by one function.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "console/key_names.h"
#include "console/keyboard.h"
#include "console/screen.h"
#include "model/trap_dispatch.h"

namespace pcs {

// The main mode binds traps 1-22; a mode that takes the keyboard over switches
// these off first. Traps 23-25 are graphics mode's and line draw's own.
inline constexpr int MainTrapCount = 22;

// A row names one key: a trap (with its label or user key), or a key no trap
// catches, as readKey gives it (trap 0).
struct KeyBinding {
    int trap = 0;
    std::string_view label{};    // F1-F10 only
    UserKey key{};               // traps 15-25 only: userKey("Ctrl+W")
    std::uint8_t code = 0;       // an extended key, (0, code): bufferCode("Alt+Z")
    std::uint8_t character = 0;  // a character: characterCode("Enter")
    TrapHandler command = nullptr;
};

using KeyBindings = std::span<const KeyBinding>;

// Labels off, all ten labels set from the table (the others empty), user keys
// defined, labels on; then every trap of the table enabled and bound. Traps not
// in the table are left as they are: a mode switches off what it must first.
void installKeyBindings(Editor& editor, KeyBindings bindings);
// Binds the handlers of the table again, changing no state and no label.
void bindKeyTable(Editor& editor, KeyBindings bindings);
// The command of the row for a key no trap caught, as readKey gives it, or
// nullptr when no row names the key.
TrapHandler commandForKey(KeyBindings bindings, std::string_view key);

// Switches traps first to last off, or on.
void disableTraps(Keyboard& keyboard, int first, int last);
void enableTraps(Keyboard& keyboard, int first, int last);

}  // namespace pcs
