#include "blocks/block_mode.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "blocks/block_commands.h"
#include "blocks/block_view.h"
#include "blocks/floating_block.h"
#include "commands/view_keys.h"
#include "graphics/graphics_mode.h"
#include "help/help_pages.h"
#include "model/calling_mode_keys.h"
#include "model/editor.h"
#include "model/key_bindings.h"

namespace pcs {
namespace {

// The arrows stop at the design's edges.
void moveCursorBy(Editor& editor, int rows, int columns) {
    Design& d = editor.design;
    d.CursorRow = std::clamp(d.CursorRow + rows, 1, d.rows());
    d.CursorCol = std::clamp(d.CursorCol + columns, 1, d.columns());
}
void cursorUpToEdge(Editor& editor) { moveCursorBy(editor, -1, 0); }
void cursorLeftToEdge(Editor& editor) { moveCursorBy(editor, 0, -1); }
void cursorRightToEdge(Editor& editor) { moveCursorBy(editor, 0, 1); }
void cursorDownToEdge(Editor& editor) { moveCursorBy(editor, 1, 0); }

constexpr auto MarkingKeys = std::to_array<KeyBinding>({
    {.trap = fixedTrap("F1"), .label = "Help", .command = blockHelp},
    {.trap = fixedTrap("F2"), .label = "Copy", .command = copyBlock},
    {.trap = fixedTrap("F3"), .label = "Cut", .command = cutBlock},
    {.trap = fixedTrap("F4"), .label = "Erase", .command = eraseBlock},
    {.trap = fixedTrap("F5"), .label = "Fill", .command = startFill},
    {.trap = fixedTrap("F6"), .label = "Paint", .command = paintBlock},
    {.trap = fixedTrap("F7"), .label = "MirX", .command = mirrorBlockLeftRight},
    {.trap = fixedTrap("F8"), .label = "MirY", .command = mirrorBlockTopBottom},
    {.trap = fixedTrap("F9"), .label = "Move", .command = liftBlock},
    {.trap = fixedTrap("F10"), .label = "Main", .command = endBlockMode},
    {.trap = fixedTrap("Up"), .command = cursorUpToEdge},
    {.trap = fixedTrap("Left"), .command = cursorLeftToEdge},
    {.trap = fixedTrap("Right"), .command = cursorRightToEdge},
    {.trap = fixedTrap("Down"), .command = cursorDownToEdge},
    {.character = 'c', .command = copyBlock},
    {.character = 'k', .command = cutBlock},
    {.character = 'e', .command = eraseBlock},
    {.code = bufferCode("Del"), .command = eraseBlock},
    {.character = 'f', .command = startFill},
    {.character = 'a', .command = paintBlock},
    {.character = 'x', .command = mirrorBlockLeftRight},
    {.character = 'y', .command = mirrorBlockTopBottom},
    {.character = 'm', .command = liftBlock},
    {.character = characterCode("Esc"), .command = endBlockMode},
});

// Fill's wait: F1-F10 give the characters of the current set, shown on the labels.
template <int Key>
void fillWithSetKey(Editor& editor) {
    const GraphicsState& graphics = editor.graphics;
    fillBlock(editor, static_cast<std::uint8_t>(graphics.GraphicsSets[graphics.CurrentSet - 1][Key - 1].front()));
}
template <int Set>
void selectSetForFill(Editor& editor) {
    selectGraphicsSet(editor, Set);
}

constexpr auto FillingKeys = std::to_array<KeyBinding>({
    {.trap = fixedTrap("F1"), .command = fillWithSetKey<1>},
    {.trap = fixedTrap("F2"), .command = fillWithSetKey<2>},
    {.trap = fixedTrap("F3"), .command = fillWithSetKey<3>},
    {.trap = fixedTrap("F4"), .command = fillWithSetKey<4>},
    {.trap = fixedTrap("F5"), .command = fillWithSetKey<5>},
    {.trap = fixedTrap("F6"), .command = fillWithSetKey<6>},
    {.trap = fixedTrap("F7"), .command = fillWithSetKey<7>},
    {.trap = fixedTrap("F8"), .command = fillWithSetKey<8>},
    {.trap = fixedTrap("F9"), .command = fillWithSetKey<9>},
    {.trap = fixedTrap("F10"), .command = fillWithSetKey<10>},
    {.code = bufferCode("Alt+1"), .command = selectSetForFill<1>},
    {.code = bufferCode("Alt+2"), .command = selectSetForFill<2>},
    {.code = bufferCode("Alt+3"), .command = selectSetForFill<3>},
    {.code = bufferCode("Alt+4"), .command = selectSetForFill<4>},
    {.code = bufferCode("Alt+5"), .command = selectSetForFill<5>},
    {.code = bufferCode("Alt+6"), .command = selectSetForFill<6>},
    {.code = bufferCode("Alt+7"), .command = selectSetForFill<7>},
    {.code = bufferCode("Alt+8"), .command = selectSetForFill<8>},
});

// Any other key: a character fills, anything else (Esc, Enter, an arrow) cancels.
void fillWithTypedKey(Editor& editor, std::string_view key) {
    constexpr auto FirstCharacter = static_cast<unsigned char>(' ');
    if (key.size() == 1 && static_cast<unsigned char>(key.front()) >= FirstCharacter)
        return fillBlock(editor, static_cast<std::uint8_t>(key.front()));
    endBlockMode(editor);
}

// Only the arrows, Enter and Esc, t and u (and the view keys) act while a block
// floats; the labels say what Enter, Esc, t and u do, and a click on one does it.
constexpr auto FloatingKeys = std::to_array<KeyBinding>({
    {.trap = fixedTrap("F2"), .command = stampFloatingBlock},
    {.trap = fixedTrap("F3"), .command = dropFloatingBlock},
    {.trap = fixedTrap("F4"), .command = toggleTransparent},
    {.trap = fixedTrap("F5"), .command = toggleUnder},
    {.trap = fixedTrap("Up"), .command = cursorUpToEdge},
    {.trap = fixedTrap("Left"), .command = cursorLeftToEdge},
    {.trap = fixedTrap("Right"), .command = cursorRightToEdge},
    {.trap = fixedTrap("Down"), .command = cursorDownToEdge},
    {.character = characterCode("Enter"), .command = stampFloatingBlock},
    {.character = characterCode("Esc"), .command = dropFloatingBlock},
    {.character = 't', .command = toggleTransparent},
    {.character = 'u', .command = toggleUnder},
});

struct PhaseKeys {
    KeyBindings keys;
    void (*otherKey)(Editor&, std::string_view) = nullptr;  // a key no row names; ignored without
};

PhaseKeys keysOf(BlockPhase phase) {
    if (phase == BlockPhase::Filling) return {.keys = FillingKeys, .otherKey = fillWithTypedKey};
    // The view keys move the marked corner or the floating block as far as they go.
    auto viewKey = [](Editor& editor, std::string_view key) { runViewKey(editor, key); };
    if (phase == BlockPhase::Floating) return {.keys = FloatingKeys, .otherKey = viewKey};
    return {.keys = MarkingKeys, .otherKey = viewKey};
}

// Each key the loop runs itself is one undo step, as in the main loop.
void runKey(Editor& editor, const PhaseKeys& phase, std::string_view key) {
    Design& d = editor.design;
    d.stepBoundary();
    if (TrapHandler command = commandForKey(phase.keys, key)) command(editor);
    else if (phase.otherKey) phase.otherKey(editor, key);
    d.stepBoundary();
}

void installPhase(Editor& editor, BlockPhase phase) {
    disableTraps(editor.keyboard, 1, TrapCount);
    installKeyBindings(editor, keysOf(phase).keys);
    if (phase == BlockPhase::Filling) showSetLabels(editor);
    if (phase == BlockPhase::Floating) showFloatingLabels(editor);
}

void runPhases(Editor& editor, BlockPhase start) {
    CallingModeKeys kept(editor);
    Keyboard::PastesAre refused(editor.keyboard, PasteUse::Refused);  // a paste runs no block command
    BlockState& blocks = editor.blocks;
    blocks.Phase = start;
    std::optional<BlockPhase> installed;
    while (blocks.Phase != BlockPhase::Ended) {
        if (installed != blocks.Phase) {
            installPhase(editor, blocks.Phase);
            installed = blocks.Phase;
        }
        std::string key = editor.keyboard.readKey();
        if (!key.empty()) {
            runKey(editor, keysOf(blocks.Phase), key);
            continue;  // a new phase's keys are in place before a trap is taken
        }
        dispatchTraps(editor);
        if (blocks.Phase == BlockPhase::Ended || installed != blocks.Phase) continue;
        showBlockView(editor);
        editor.keyboard.waitForInput();
    }
    blocks.Floating.reset();
    redraw(editor);
}

void runBlockMode(Editor& editor, BlockPhase start) {
    runPhases(editor, start);
    if (inGraphicsMode(editor.graphics)) showSetLabels(editor);  // Fill may have chosen another set
}

}  // namespace

void blockMode(Editor& editor) {
    editor.blocks.MarkRow = editor.design.CursorRow;
    editor.blocks.MarkCol = editor.design.CursorCol;
    runBlockMode(editor, BlockPhase::Marking);
}

void pasteBlock(Editor& editor) {
    if (!floatClipboard(editor)) return editor.screen.bell();
    runBlockMode(editor, BlockPhase::Floating);
}

}  // namespace pcs
