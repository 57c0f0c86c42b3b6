#include "model/key_bindings.h"

#include "model/editor.h"

namespace pcs {

void installKeyBindings(Editor& editor, KeyBindings bindings) {
    Screen& screen = editor.screen;
    Keyboard& keyboard = editor.keyboard;
    screen.showLabels(false);
    for (int key = 1; key <= LabelCount; ++key) screen.setLabel(key, "");
    for (const KeyBinding& binding : bindings) {
        if (binding.trap <= LabelCount) screen.setLabel(binding.trap, binding.label);
        if (binding.trap >= FirstUserTrap) keyboard.defineKey(binding.trap, binding.key);
    }
    screen.showLabels(true);
    for (const KeyBinding& binding : bindings) keyboard.enableTrap(binding.trap);
    bindKeyTable(editor, bindings);
}

void bindKeyTable(Editor& editor, KeyBindings bindings) {
    for (const KeyBinding& binding : bindings) editor.traps.bind(binding.trap, binding.command);
}

}  // namespace pcs
