#include "editor/main_loop.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

#include "blocks/block_mode.h"
#include "commands/attribute_picker.h"
#include "commands/boxes.h"
#include "commands/colour_keys.h"
#include "commands/cursor_edits.h"
#include "commands/intersections.h"
#include "commands/line_draw.h"
#include "commands/line_operations.h"
#include "commands/undo_keys.h"
#include "commands/view_keys.h"
#include "files/canvas_box.h"
#include "files/file_menu.h"
#include "files/programmer_export.h"
#include "graphics/graphics_mode.h"
#include "graphics/special_box_menu.h"
#include "help/help_pages.h"
#include "lettering/lettering_mode.h"
#include "model/control_flow.h"
#include "model/editor.h"
#include "model/key_bindings.h"
#include "paint/paint_mode.h"

namespace pcs {
namespace {

void initEditorCommand(Editor& editor) { initEditor(editor); }

// The double quote is not typed: its key does nothing.
void ignoreKey(Editor& /*editor*/) {}

// F8's label is GraphicsToggleLabel, set after the table is installed. Graphics
// mode reads its own table first (graphics/graphics_mode.h).
constexpr auto MainKeyBindings = std::to_array<KeyBinding>({
    {.trap = fixedTrap("F1"), .label = "Help", .command = mainHelp},
    {.trap = fixedTrap("F2"), .label = "File", .command = fileMenu},
    {.trap = fixedTrap("F3"), .label = "AltBox", .command = specialBoxMenu},
    {.trap = fixedTrap("F4"), .label = "Prog", .command = programmerExport},
    {.trap = fixedTrap("F5"), .label = "Xing", .command = intersectionKey},
    {.trap = fixedTrap("F6"), .label = "Draw", .command = lineDrawMode},
    {.trap = fixedTrap("F7"), .label = "Redraw", .command = redrawWholeFrame},
    {.trap = fixedTrap("F8"), .command = enterGraphicsMode},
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
    // The keys no trap catches, as the loop reads them; any other character is typed.
    {.code = bufferCode("Ins"), .command = insertChar},
    {.code = bufferCode("Del"), .command = deleteChar},
    {.code = bufferCode("Home"), .command = markSingleBox},
    {.code = bufferCode("PgDn"), .command = completeBox},
    {.code = bufferCode("Ctrl+Home"), .command = markDoubleBox},
    {.code = bufferCode("Alt+C"), .command = centreHorizontally},
    {.code = bufferCode("Alt+V"), .command = centreVertically},
    {.code = bufferCode("Alt+R"), .command = showRuler},
    {.code = bufferCode("Alt+Z"), .command = undoChange},
    {.code = bufferCode("Alt+Y"), .command = redoChange},
    {.code = bufferCode("Alt+B"), .command = blockMode},
    {.code = bufferCode("Alt+P"), .command = pasteBlock},
    {.code = bufferCode("Alt+L"), .command = letteringMode},
    {.code = bufferCode("Alt+D"), .command = paintMode},
    {.code = bufferCode("Alt+A"), .command = pickAttribute},
    {.code = bufferCode("Alt+U"), .command = takeAttributeUnderCursor},
    {.code = bufferCode("Alt+I"), .command = toggleIceColours},
    {.code = bufferCode("Alt+Up"), .command = nextForeground},
    {.code = bufferCode("Alt+Down"), .command = previousForeground},
    {.code = bufferCode("Alt+Right"), .command = nextBackground},
    {.code = bufferCode("Alt+Left"), .command = previousBackground},
    {.code = bufferCode("Alt+S"), .command = canvasBox},
    {.character = characterCode("Enter"), .command = newLine},
    {.character = characterCode("Backspace"), .command = eraseLeft},
    {.character = characterCode("Tab"), .command = tabRight},
    {.character = characterCode("\""), .command = ignoreKey},
});

// Keys that start a mode or set a colour act only when pressed here, never typed
// ahead in a menu or a pause.
constexpr auto OnlyPressedHere = std::to_array({bufferCode("Alt+B"), bufferCode("Alt+P"), bufferCode("Alt+L"),
                                                bufferCode("Alt+D"), bufferCode("Alt+A"), bufferCode("Alt+U"),
                                                bufferCode("Alt+I")});

bool actsOnlyWhenPressedHere(std::string_view key) {
    return key.size() == 2 && key.front() == '\0' &&
           std::find(OnlyPressedHere.begin(), OnlyPressedHere.end(), static_cast<std::uint8_t>(key.back())) !=
               OnlyPressedHere.end();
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
    newLine(editor);
    d.CursorCol = d.PasteColumn;
    showCursor(editor);
}

TrapHandler commandFor(const Editor& editor, std::string_view key) {
    if (inGraphicsMode(editor.graphics))
        if (TrapHandler command = commandForKey(graphicsKeyBindings(), key)) return command;
    if (TrapHandler command = commandForKey(MainKeyBindings, key)) return command;
    return viewKeyCommand(key);  // the view keys and their stand-ins, one table for every mode
}

// The key in PenChar: its row's command, or, for a character no row names, the character typed.
void runKey(Editor& editor, Keyboard::KeyOrigin origin) {
    Design& d = editor.design;
    if (origin.heldOver && actsOnlyWhenPressedHere(d.PenChar)) return d.PenChar.clear();
    TrapHandler command = commandFor(editor, d.PenChar);
    if (command == newLine && origin.pasted) command = pastedLineEnd;
    if (command == nullptr && d.PenChar.size() == 1) return typeChar(editor);
    d.PenChar.clear();  // an extended key no row names does nothing
    if (command != nullptr) command(editor);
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
    runKey(editor, origin);
    d.stepBoundary();
}

void mainLoop(Editor& editor) {
    for (;;) mainLoopPass(editor);
}

void initEditor(Editor& /*editor*/) { throw RestartEditor{}; }

}  // namespace pcs
