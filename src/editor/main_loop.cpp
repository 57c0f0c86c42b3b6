#include "editor/main_loop.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "blocks/block_mode.h"
#include "commands/boxes.h"
#include "commands/cursor_edits.h"
#include "commands/intersections.h"
#include "commands/line_draw.h"
#include "commands/line_operations.h"
#include "commands/undo_keys.h"
#include "files/file_menu.h"
#include "files/programmer_export.h"
#include "graphics/graphics_mode.h"
#include "graphics/special_box_menu.h"
#include "help/help_pages.h"
#include "model/control_flow.h"
#include "model/editor.h"
#include "model/key_bindings.h"

namespace pcs {
namespace {

void initEditorCommand(Editor& editor) { initEditor(editor); }

// F8's label is GraphicsToggleLabel, set after the table is installed.
constexpr std::array<KeyBinding, MainTrapCount> MainKeyBindings = {{
    {.trap = fixedTrap("F1"), .label = "Help", .command = mainHelp},
    {.trap = fixedTrap("F2"), .label = "File", .command = fileMenu},
    {.trap = fixedTrap("F3"), .label = "AltBox", .command = specialBoxMenu},
    {.trap = fixedTrap("F4"), .label = "Prog", .command = programmerExport},
    {.trap = fixedTrap("F5"), .label = "Xing", .command = intersectionKey},
    {.trap = fixedTrap("F6"), .label = "Draw", .command = lineDrawMode},
    {.trap = fixedTrap("F7"), .label = "Redraw", .command = redrawWholeFrame},
    {.trap = fixedTrap("F8"), .command = toggleGraphicsMode},
    {.trap = fixedTrap("F9"), .label = "Init", .command = initEditorCommand},
    {.trap = fixedTrap("F10"), .label = "Exit", .command = exitPrompt},
    {.trap = fixedTrap("Up"), .command = cursorUp},
    {.trap = fixedTrap("Left"), .command = cursorLeft},
    {.trap = fixedTrap("Right"), .command = cursorRight},
    {.trap = fixedTrap("Down"), .command = cursorDown},
    {.trap = 15, .key = userKey("Ctrl+W"), .command = eraseUp},
    {.trap = 16, .key = userKey("Ctrl+Z"), .command = eraseDown},
    {.trap = 17, .key = userKey("Ctrl+A"), .command = eraseLeft},
    {.trap = 18, .key = userKey("Ctrl+S"), .command = eraseRight},
    {.trap = 19, .key = userKey("Alt+Home"), .command = markSpecialBox},
    {.trap = 20, .key = userKey("Ctrl+C"), .command = centreLine},
    {.trap = 21, .key = userKey("Alt+Del"), .command = deleteLine},
    {.trap = 22, .key = userKey("Alt+Ins"), .command = insertLine},
}};

struct ExtendedKeyCommand {
    std::uint8_t code;
    TrapHandler command;
};

// Extended keys no trap catches in the main mode, as readKey gives them (0, code).
constexpr std::array<ExtendedKeyCommand, 12> MainExtendedKeys = {{
    {bufferCode("Ins"), insertChar},
    {bufferCode("Del"), deleteChar},
    {bufferCode("Home"), markSingleBox},
    {bufferCode("PgDn"), completeBox},
    {bufferCode("Ctrl+Home"), markDoubleBox},
    {bufferCode("Alt+C"), centreHorizontally},
    {bufferCode("Alt+V"), centreVertically},
    {bufferCode("Alt+R"), showRuler},
    {bufferCode("Alt+Z"), undoChange},
    {bufferCode("Alt+Y"), redoChange},
    {bufferCode("Alt+B"), blockMode},
    {bufferCode("Alt+P"), pasteBlock},
}};
constexpr std::uint8_t AltH = bufferCode("Alt+H");  // graphics help, only while graphics mode is on
// Keys that start a mode act only when pressed here, never typed ahead in a menu or a pause.
constexpr std::array<std::uint8_t, 2> OnlyPressedHere = {bufferCode("Alt+B"), bufferCode("Alt+P")};

constexpr char DoubleQuote = '"';

void runExtendedKey(Editor& editor, std::uint8_t code, Keyboard::KeyOrigin origin) {
    if (origin.heldOver && std::find(OnlyPressedHere.begin(), OnlyPressedHere.end(), code) != OnlyPressedHere.end())
        return;
    if (code == AltH && inGraphicsMode(editor.graphics)) return graphicsHelp(editor);
    for (const ExtendedKeyCommand& entry : MainExtendedKeys)
        if (entry.code == code) return entry.command(editor);
}

// A paste is one undo step however long: its keys are one change group, which
// the next key not pasted, or the next paste, ends. Its rows start where it did.
void groupPastedKeys(Design& d, Keyboard::KeyOrigin origin) {
    if (!origin.pasted || origin.startsPaste) d.endChangeGroup();
    if (origin.startsPaste) {
        d.beginChangeGroup();
        d.PasteColumn = d.CursorCol;
    }
}

// A pasted line end goes on at the paste's first column, so pasted rows keep their shape.
void pastedLineEnd(Editor& editor) {
    Design& d = editor.design;
    d.PenChar.clear();
    newLine(editor);
    d.CursorCol = d.PasteColumn;
    showCursor(editor);
}

void runCharacter(Editor& editor, Keyboard::KeyOrigin origin) {
    Design& d = editor.design;
    switch (d.PenChar[0]) {
    case ControlChar::Enter:
        if (origin.pasted) return pastedLineEnd(editor);
        d.PenChar.clear();
        return newLine(editor);
    case ControlChar::Backspace: d.PenChar.clear(); return eraseLeft(editor);
    case ControlChar::Tab: d.PenChar.clear(); return tabRight(editor);
    case DoubleQuote: d.PenChar.clear(); return;
    case ControlChar::Esc:
        if (inGraphicsMode(editor.graphics)) {
            d.PenChar.clear();
            return leaveGraphicsMode(editor);
        }
        break;
    }
    typeChar(editor);
}

}  // namespace

void bindMainKeys(Editor& editor) {
    installKeyBindings(editor, MainKeyBindings);
    editor.screen.setLabel(8, editor.graphics.GraphicsToggleLabel);
    editor.design.RestoreMainKeys = false;
}

void mainLoopPass(Editor& editor) {
    Design& d = editor.design;
    d.PenChar = editor.keyboard.readKey();
    const Keyboard::KeyOrigin origin = editor.keyboard.lastKeyOrigin();  // before a handler reads keys
    d.LeaveMode = false;
    if (inGraphicsMode(editor.graphics)) applyGraphicsBindings(editor);
    dispatchTraps(editor);
    if (d.PenChar.empty()) {
        if (d.RestoreMainKeys) bindMainKeys(editor);
        editor.keyboard.waitForInput();  // instead of polling: nothing to do until a key comes
        return;
    }
    groupPastedKeys(d, origin);
    d.stepBoundary();  // each key the loop runs itself is an undo step of its own, or part of a paste's
    if (d.PenChar.size() == 2) {
        auto code = static_cast<std::uint8_t>(d.PenChar[1]);
        d.PenChar.clear();
        runExtendedKey(editor, code, origin);
    } else {
        runCharacter(editor, origin);
    }
    d.stepBoundary();
}

void mainLoop(Editor& editor) {
    for (;;) mainLoopPass(editor);
}

void initEditor(Editor& /*editor*/) { throw RestartEditor{}; }

}  // namespace pcs
