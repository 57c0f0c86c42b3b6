// A mode's keys as one table: {trap, label, user key, command} rows, installed by
// one function, so each mode's table reads like the table that defines it.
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

// Alt+A, Alt+U and Alt+I, the colour keys: only the main and graphics modes take
// them. A menu or a pause that leaves typed keys for later drops these.
inline constexpr std::array<std::uint8_t, 3> ColourKeyCodes = {bufferCode("Alt+A"), bufferCode("Alt+U"),
                                                               bufferCode("Alt+I")};

struct KeyBinding {
    int trap = 0;
    std::string_view label{};  // F1-F10 only
    UserKey key{};             // traps 15-25 only: userKey("Ctrl+W")
    TrapHandler command = nullptr;
};

using KeyBindings = std::span<const KeyBinding>;

// Labels off, all ten labels set from the table (the others empty), user keys
// defined, labels on; then every trap of the table enabled and bound. Traps not
// in the table are left as they are: a mode switches off what it must first.
void installKeyBindings(Editor& editor, KeyBindings bindings);
// Binds the handlers of the table again, changing no state and no label.
void bindKeyTable(Editor& editor, KeyBindings bindings);

}  // namespace pcs
