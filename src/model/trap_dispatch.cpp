#include "model/trap_dispatch.h"

#include <algorithm>

#include "model/editor.h"

namespace pcs {

namespace {

// A click on the design moves the edit cursor there, as the arrows would; in line
// draw it draws nothing, and the next pen move starts a line afresh from there.
void followClick(Editor& editor) {
    std::optional<ClickedCell> cell = editor.keyboard.takeClick();
    if (!cell) return;
    const CanvasCoord at = editor.view.toCanvas({.row = cell->row, .column = cell->col});
    if (at.row > editor.design.rows() || at.column > editor.design.columns()) return;  // beyond the canvas
    editor.design.CursorRow = at.row;
    editor.design.CursorCol = at.column;
    editor.lineDraw.PenDirection = Direction::None;
    showCursor(editor);
}

// The wheel moves the cursor three rows a notch, as far as the canvas goes,
// drawing nothing; the view follows.
void followWheel(Editor& editor) {
    constexpr int RowsANotch = 3;
    const int notches = editor.keyboard.takeWheelNotches();
    if (notches == 0) return;
    Design& d = editor.design;
    d.CursorRow = std::clamp(d.CursorRow + RowsANotch * notches, 1, d.rows());
    editor.lineDraw.PenDirection = Direction::None;
    showCursor(editor);
}

}  // namespace

void dispatchTraps(Editor& editor) {
    Keyboard& keyboard = editor.keyboard;
    refitView(editor);
    followClick(editor);
    followWheel(editor);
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
        editor.design.endChangeGroup();  // no trap catches a pasted key: this one ends a paste
        editor.design.stepBoundary();
        if (TrapHandler handler = editor.traps.handler[*trap - 1]) handler(editor);
    }
}

std::string readUntrappedKey(Editor& editor, AtAPaste atAPaste) {
    for (;;) {
        if (atAPaste == AtAPaste::Stop && editor.keyboard.pasteWaiting()) return {};
        std::string key = editor.keyboard.readKey();
        dispatchTraps(editor);
        if (!key.empty()) return key;
        editor.keyboard.waitForInput();
    }
}

PolledKey waitAnyKey(Editor& editor) {
    Keyboard::PastesAre refused(editor.keyboard, PasteUse::Refused);  // a paste is no key struck
    for (;;) {
        PolledKey key = editor.keyboard.pollKey();
        if (key.kind != KeyKind::None) return key;
        dispatchTraps(editor);
        editor.keyboard.waitForInput();
    }
}

}  // namespace pcs
