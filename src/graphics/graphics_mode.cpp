#include "graphics/graphics_mode.h"

#include <array>

#include "commands/line_operations.h"
#include "model/key_bindings.h"
#include "model/editor.h"
#include "graphics/graphics_sets.h"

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

constexpr std::uint8_t Ctrl = ShiftFlag::Ctrl;
constexpr std::uint8_t Alt = ShiftFlag::Alt;

// Traps 11-14 (the cursor keys) keep their main commands. The digits are those
// of the main keyboard row, scan codes 2 to 9, not the numeric pad.
constexpr std::array<KeyBinding, 21> GraphicsKeyBindings = {{
    {.trap = 1, .command = graphicsKeyCommand<1>},
    {.trap = 2, .command = graphicsKeyCommand<2>},
    {.trap = 3, .command = graphicsKeyCommand<3>},
    {.trap = 4, .command = graphicsKeyCommand<4>},
    {.trap = 5, .command = graphicsKeyCommand<5>},
    {.trap = 6, .command = graphicsKeyCommand<6>},
    {.trap = 7, .command = graphicsKeyCommand<7>},
    {.trap = 8, .command = graphicsKeyCommand<8>},
    {.trap = 9, .command = graphicsKeyCommand<9>},
    {.trap = 10, .command = graphicsKeyCommand<10>},
    {.trap = 15, .key = {Alt, 0x02}, .command = selectGraphicsSetCommand<1>},  // Alt+1
    {.trap = 16, .key = {Alt, 0x03}, .command = selectGraphicsSetCommand<2>},  // Alt+2
    {.trap = 17, .key = {Alt, 0x04}, .command = selectGraphicsSetCommand<3>},  // Alt+3
    {.trap = 18, .key = {Alt, 0x05}, .command = selectGraphicsSetCommand<4>},  // Alt+4
    {.trap = 19, .key = {Alt, 0x06}, .command = selectGraphicsSetCommand<5>},  // Alt+5
    {.trap = 20, .key = {Alt, 0x07}, .command = selectGraphicsSetCommand<6>},  // Alt+6
    {.trap = 21, .key = {Alt, 0x08}, .command = selectGraphicsSetCommand<7>},  // Alt+7
    {.trap = 22, .key = {Alt, 0x09}, .command = selectGraphicsSetCommand<8>},  // Alt+8
    {.trap = 23, .key = {Ctrl, 0x2E}, .command = centreLine},                  // Ctrl+C
    {.trap = 24, .key = {Alt, 0x53}, .command = deleteLine},                   // Alt+Del
    {.trap = 25, .key = {Alt, 0x52}, .command = insertLine},                   // Alt+Ins
}};

constexpr int LastMainTrap = 22;
constexpr std::string_view TextModeLabel = "GRPH";
constexpr std::string_view GraphicsModeLabel = "TEXT";

}  // namespace

void loadGraphicsSets(Editor& editor) {
    auto& sets = editor.graphics.GraphicsSets;
    for (std::size_t set = 0; set < sets.size(); ++set) {
        GraphicsSetCodes codes = *graphicsSetCodes(GraphicsSetLines[set]);  // checked when compiled
        for (std::size_t key = 0; key < codes.size(); ++key)
            sets[set][key] = std::string(1, static_cast<char>(codes[key]));
    }
}

void toggleGraphicsMode(Editor& editor) {
    if (inGraphicsMode(editor.graphics)) return leaveGraphicsMode(editor);
    enterGraphicsMode(editor);
}

void enterGraphicsMode(Editor& editor) {
    editor.graphics.GraphicsToggleLabel = GraphicsModeLabel;
    for (int trap = 1; trap <= LastMainTrap; ++trap) editor.keyboard.disableTrap(trap);
    editor.graphics.CurrentSet = 1;
    // Labels, the Alt+digit keys and traps 1-10, 15-25 on; the set's characters go on the labels.
    installKeyBindings(editor, GraphicsKeyBindings);
    showSetLabels(editor);
    for (int trap = 1; trap <= TrapCount; ++trap) editor.keyboard.enableTrap(trap);
    applyGraphicsBindings(editor);
}

void leaveGraphicsMode(Editor& editor) {
    editor.graphics.GraphicsToggleLabel = TextModeLabel;
    for (int trap = 1; trap <= TrapCount; ++trap) editor.keyboard.disableTrap(trap);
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

}  // namespace pcs
