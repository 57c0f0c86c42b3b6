#include "model/trap_dispatch.h"

#include "model/editor.h"

namespace pcs {

void dispatchTraps(Editor& editor) {
    Keyboard& keyboard = editor.keyboard;
    while (std::optional<int> trap = keyboard.takeDueTrap()) {
        // The hold ends when the handler returns, or unwinds (F9 leaves it that way).
        struct HoldEnd {
            Keyboard& keyboard;
            int trap;
            ~HoldEnd() { keyboard.endHold(trap); }
        } holdEnd{keyboard, *trap};
        if (TrapHandler handler = editor.traps.handler[*trap - 1]) handler(editor);
    }
}

PolledKey waitAnyKey(Editor& editor) {
    for (;;) {
        PolledKey key = editor.keyboard.pollKey();
        if (key.kind != KeyKind::None) return key;
        dispatchTraps(editor);
        editor.keyboard.waitForInput();
    }
}

}  // namespace pcs
