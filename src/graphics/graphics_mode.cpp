#include "graphics/graphics_mode.h"

#include <array>

#include "commands/line_operations.h"
#include "graphics/graphics_sets.h"
#include "help/help_pages.h"
#include "model/editor.h"
#include "model/key_bindings.h"

namespace pcs {
namespace {

template <int Key>
void graphicsKeyCommand(Editor& editor) {
    graphicsKey(editor, Key);
}

template <int Set>
void selectGraphicsSetCommand(Editor& editor) {
    selectGraphicsSet(editor, Set);
}

// Traps 11-14 (the cursor keys) keep their main commands. The digits are those
// of the main keyboard row, scan codes 2 to 9, not the numeric pad.
constexpr auto GraphicsKeyBindings = std::to_array<KeyBinding>({
    {.trap = fixedTrap("F1"), .command = graphicsKeyCommand<1>},
    {.trap = fixedTrap("F2"), .command = graphicsKeyCommand<2>},
    {.trap = fixedTrap("F3"), .command = graphicsKeyCommand<3>},
    {.trap = fixedTrap("F4"), .command = graphicsKeyCommand<4>},
    {.trap = fixedTrap("F5"), .command = graphicsKeyCommand<5>},
    {.trap = fixedTrap("F6"), .command = graphicsKeyCommand<6>},
    {.trap = fixedTrap("F7"), .command = graphicsKeyCommand<7>},
    {.trap = fixedTrap("F8"), .command = graphicsKeyCommand<8>},
    {.trap = fixedTrap("F9"), .command = graphicsKeyCommand<9>},
    {.trap = fixedTrap("F10"), .command = graphicsKeyCommand<10>},
    {.trap = 15, .key = userKey("Alt+1"), .command = selectGraphicsSetCommand<1>},
    {.trap = 16, .key = userKey("Alt+2"), .command = selectGraphicsSetCommand<2>},
    {.trap = 17, .key = userKey("Alt+3"), .command = selectGraphicsSetCommand<3>},
    {.trap = 18, .key = userKey("Alt+4"), .command = selectGraphicsSetCommand<4>},
    {.trap = 19, .key = userKey("Alt+5"), .command = selectGraphicsSetCommand<5>},
    {.trap = 20, .key = userKey("Alt+6"), .command = selectGraphicsSetCommand<6>},
    {.trap = 21, .key = userKey("Alt+7"), .command = selectGraphicsSetCommand<7>},
    {.trap = 22, .key = userKey("Alt+8"), .command = selectGraphicsSetCommand<8>},
    {.trap = 23, .key = userKey("Ctrl+C"), .command = centreLine},
    {.trap = 24, .key = userKey("Alt+Del"), .command = deleteLine},
    {.trap = 25, .key = userKey("Alt+Ins"), .command = insertLine},
    // Read by the main loop before the main mode's rows.
    {.code = bufferCode("Alt+H"), .command = graphicsHelp},
    {.character = characterCode("Esc"), .command = leaveGraphicsMode},
});

}  // namespace

void loadGraphicsSets(Editor& editor) {
    auto& sets = editor.graphics.GraphicsSets;
    for (std::size_t set = 0; set < sets.size(); ++set) {
        GraphicsSetCodes codes = *graphicsSetCodes(GraphicsSetLines[set]);  // checked when compiled
        for (std::size_t key = 0; key < codes.size(); ++key)
            sets[set][key] = std::string(1, static_cast<char>(codes[key]));
    }
}

void enterGraphicsMode(Editor& editor) {
    editor.graphics.GraphicsToggleLabel = GraphicsModeLabel;
    disableTraps(editor.keyboard, 1, MainTrapCount);
    editor.graphics.CurrentSet = 1;
    // Labels, the Alt+digit keys and traps 1-10, 15-25 on; the set's characters go on the labels.
    installKeyBindings(editor, GraphicsKeyBindings);
    showSetLabels(editor);
    enableTraps(editor.keyboard, 1, TrapCount);
    applyGraphicsBindings(editor);
}

void leaveGraphicsMode(Editor& editor) {
    editor.graphics.GraphicsToggleLabel = TextModeLabel;
    disableTraps(editor.keyboard, 1, TrapCount);
    editor.bindMainKeys(editor);  // traps 23-25 stay off in text mode
}

void graphicsKey(Editor& editor, int key) {
    const GraphicsState& graphics = editor.graphics;
    editor.design.PenChar = graphics.GraphicsSets[graphics.CurrentSet - 1][key - 1];
}

void selectGraphicsSet(Editor& editor, int set) {
    editor.graphics.CurrentSet = set;
    showSetLabels(editor);
}

void showSetLabels(Editor& editor) {
    Screen& screen = editor.screen;
    const auto& characters = editor.graphics.GraphicsSets[editor.graphics.CurrentSet - 1];
    screen.showLabels(false);
    for (int key = 1; key <= LabelCount; ++key) screen.setLabel(key, "");
    for (int key = 1; key <= LabelCount; ++key) screen.setLabel(key, "  " + characters[key - 1] + "  ");
    screen.showLabels(true);
}

void applyGraphicsBindings(Editor& editor) { bindKeyTable(editor, GraphicsKeyBindings); }

KeyBindings graphicsKeyBindings() { return GraphicsKeyBindings; }

}  // namespace pcs
