#include "model/trap_dispatch.h"

#include "model/editor.h"

namespace pcs {

void dispatchTraps(Editor& editor) {
    Keyboard& keyboard = editor.keyboard;
    while (std::optional<int> trap = keyboard.takeDueTrap()) {
        // The hold ends when the handler returns, or unwinds (F9 leaves it that way).
        // What the handler stored is one undo step (a mode's commands run nested
        // inside its handler and make their own).
        struct HoldEnd {
            Editor& editor;
            int trap;
            ~HoldEnd() {
                editor.keyboard.endHold(trap);
                editor.design.stepBoundary();
            }
        } holdEnd{editor, *trap};
        editor.design.stepBoundary();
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
