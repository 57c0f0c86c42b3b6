#include "model/key_bindings.h"

#include "model/editor.h"

namespace pcs {

void installKeyBindings(Editor& editor, KeyBindings bindings) {
    Screen& screen = editor.screen;
    Keyboard& keyboard = editor.keyboard;
    screen.showLabels(false);
    for (int key = 1; key <= LabelCount; ++key) screen.setLabel(key, "");
    for (const KeyBinding& binding : bindings) {
        if (binding.trap == 0) continue;
        if (binding.trap <= LabelCount) screen.setLabel(binding.trap, binding.label);
        if (binding.trap >= FirstUserTrap) keyboard.defineKey(binding.trap, binding.key);
    }
    screen.showLabels(true);
    for (const KeyBinding& binding : bindings)
        if (binding.trap != 0) keyboard.enableTrap(binding.trap);
    bindKeyTable(editor, bindings);
}

void bindKeyTable(Editor& editor, KeyBindings bindings) {
    for (const KeyBinding& binding : bindings)
        if (binding.trap != 0) editor.traps.bind(binding.trap, binding.command);
}

TrapHandler commandForKey(KeyBindings bindings, std::string_view key) {
    if (key.empty() || key.size() > 2) return nullptr;
    const bool extended = key.size() == 2;  // (0, code)
    const auto byte = static_cast<std::uint8_t>(key.back());
    for (const KeyBinding& binding : bindings) {
        std::uint8_t named = extended ? binding.code : binding.character;
        if (binding.trap == 0 && named != 0 && named == byte) return binding.command;
    }
    return nullptr;
}

void disableTraps(Keyboard& keyboard, int first, int last) {
    for (int trap = first; trap <= last; ++trap) keyboard.disableTrap(trap);
}

void enableTraps(Keyboard& keyboard, int first, int last) {
    for (int trap = first; trap <= last; ++trap) keyboard.enableTrap(trap);
}

}  // namespace pcs
