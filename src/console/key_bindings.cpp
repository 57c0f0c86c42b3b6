/*
 * Puts a mode's key table into force: labels and user key definitions first, then the traps, then
 * their handlers.
 */
#include "console/key_bindings.h"

namespace pcs {

void installKeyBindings(Screen& screen, Keyboard& keyboard, KeyBindings bindings) {
    screen.showLabels(false);
    // Clears the labels of keys that have no row in the table.
    for (int key = 1; key <= LabelCount; ++key) screen.setLabel(key, "");
    for (const KeyBinding& binding : bindings) {
        if (binding.trap <= LabelCount) screen.setLabel(binding.trap, binding.label);
        if (binding.trap >= FirstUserTrap) keyboard.defineKey(binding.trap, binding.key);
    }
    screen.showLabels(true);
    // Traps without a row keep their state, so the caller turns off those it does not want.
    for (const KeyBinding& binding : bindings) keyboard.enableTrap(binding.trap);
    bindKeyTable(keyboard, bindings);
}

void bindKeyTable(Keyboard& keyboard, KeyBindings bindings) {
    for (const KeyBinding& binding : bindings) keyboard.bindTrap(binding.trap, binding.command);
}

}  // namespace pcs
