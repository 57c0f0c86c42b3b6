#include "graphics/special_box_menu.h"

#include <array>

#include "commands/undo_keys.h"
#include "graphics/special_boxes.h"
#include "model/calling_mode_keys.h"
#include "model/editor.h"
#include "model/key_bindings.h"
#include "platform/control_chars.h"

namespace pcs {
namespace {

constexpr int EntryColumn = 47;  // the blank after each prompt
constexpr int PromptColumn = 44;

// The entry positions in the order they are read; VS comes before HS on the screen.
struct EntryPosition {
    int row;
    std::string_view prompt;
    std::string BoxChars::*member;
};
constexpr std::array<EntryPosition, 6> EntryPositions = {{
    {13, "UL: ", &BoxChars::UL},
    {14, "UR: ", &BoxChars::UR},
    {15, "LL: ", &BoxChars::LL},
    {16, "LR: ", &BoxChars::LR},
    {17, "VS: ", &BoxChars::VS},
    {18, "HS: ", &BoxChars::HS},
}};

struct LegendLine {
    int row;
    std::string_view text;
};
constexpr std::array<LegendLine, 4> Legend = {{
    {20, "UL,UR = Upper Corners"},
    {21, "LL,LR = Lower Corners"},
    {22, "VS = Vertical Side"},
    {23, "HS = Horizontal Side"},
}};

// No trap is on while the menu runs, so every key, a function key as the
// letters of its label, comes through readKey.
std::string readMenuKey(Editor& editor) {
    editor.screen.showLabels(false);
    Keyboard::PastesAre refused(editor.keyboard, PasteUse::Refused);
    return readUntrappedKey(editor);
}

void leaveSpecialBoxMenu(Editor& editor) {
    editor.design.LeaveMode = true;
    editor.design.RestoreMainKeys = true;  // the main loop shows the labels again
    redraw(editor);
}

// Only the display changes here; the last key before Enter decides.
void readBoxChar(Editor& editor, int row) {
    Screen& screen = editor.screen;
    for (;;) {
        screen.setCursor({.row = row, .column = EntryColumn});
        std::string key = readMenuKey(editor);
        if (key.front() == ControlChar::Enter) return;
        editor.graphics.LastBoxChar = std::string(1, boxCharForKey(key));
        screen.setCursor({.row = row, .column = EntryColumn});
        screen.printText(editor.graphics.LastBoxChar);
    }
}

void printAt(Screen& screen, int row, int column, std::string_view text) {
    screen.setCursor({.row = row, .column = column});
    screen.printLine(text);
}

void userDefinedBox(Editor& editor) {
    Screen& screen = editor.screen;
    screen.clearScreen();
    screen.setCursor({.row = 1, .column = 1});
    for (const std::string& row : userDefinedScreenRows()) screen.printLine(row);
    for (const EntryPosition& position : EntryPositions) printAt(screen, position.row, PromptColumn, position.prompt);
    for (const LegendLine& line : Legend) printAt(screen, line.row, PromptColumn, line.text);
    for (const EntryPosition& position : EntryPositions) {
        readBoxChar(editor, position.row);
        // An Enter with no key before it repeats the character of the position before.
        editor.graphics.SpecialBoxSet.*position.member = editor.graphics.LastBoxChar;
    }
    leaveSpecialBoxMenu(editor);
}

template <int Choice>
void choosePresetBox(Editor& editor) {
    editor.graphics.SpecialBoxSet = presetBox(Choice);
    leaveSpecialBoxMenu(editor);
}

// Undo and redo leave the menu as X does, so the change they make is seen.
void leaveAndUndo(Editor& editor) {
    leaveSpecialBoxMenu(editor);
    undoChange(editor);
}
void leaveAndRedo(Editor& editor) {
    leaveSpecialBoxMenu(editor);
    redoChange(editor);
}

// Every other key is discarded and the menu waits on.
constexpr auto MenuKeys = std::to_array<KeyBinding>({
    {.character = '1', .command = choosePresetBox<1>},
    {.character = '2', .command = choosePresetBox<2>},
    {.character = '3', .command = choosePresetBox<3>},
    {.character = '4', .command = choosePresetBox<4>},
    {.character = '5', .command = choosePresetBox<5>},
    {.character = '6', .command = choosePresetBox<6>},
    {.character = '7', .command = choosePresetBox<7>},
    {.character = '8', .command = choosePresetBox<8>},
    {.character = '9', .command = userDefinedBox},
    {.character = 'x', .command = leaveSpecialBoxMenu},
    {.character = 'X', .command = leaveSpecialBoxMenu},
    {.code = bufferCode("Alt+Z"), .command = leaveAndUndo},
    {.code = bufferCode("Alt+Y"), .command = leaveAndRedo},
});

}  // namespace

void specialBoxMenu(Editor& editor) {
    CallingModeKeys kept(editor);
    Screen& screen = editor.screen;
    screen.clearScreen();
    screen.setCursor({.row = 1, .column = 1, .visible = false});  // hidden until the menu ends
    for (const std::string& row : firstScreenRows()) screen.printLine(row);
    for (;;) {
        if (TrapHandler command = commandForKey(MenuKeys, readMenuKey(editor))) return command(editor);
    }
}

}  // namespace pcs
