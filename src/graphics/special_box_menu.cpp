#include "graphics/special_box_menu.h"

#include <array>

#include "commands/undo_keys.h"
#include "graphics/special_boxes.h"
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
    disableTraps(editor.keyboard, 1, MainTrapCount);
    editor.screen.showLabels(false);
    Keyboard::PastesAre refused(editor.keyboard, PasteUse::Refused);
    return readUntrappedKey(editor);
}

void leaveSpecialBoxMenu(Editor& editor) {
    editor.design.LeaveMode = true;
    editor.design.RestoreMainKeys = true;  // the main loop shows the labels again
    redraw(editor);
    enableTraps(editor.keyboard, 1, MainTrapCount);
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

}  // namespace

void specialBoxMenu(Editor& editor) {
    Screen& screen = editor.screen;
    screen.clearScreen();
    screen.setCursor({.row = 1, .column = 1, .visible = false});  // hidden until the menu ends
    for (const std::string& row : firstScreenRows()) screen.printLine(row);
    for (;;) {
        std::string key = readMenuKey(editor);
        // Undo and redo leave the menu as X does, so the change they make is seen.
        if (isUndoKey(key)) {
            leaveSpecialBoxMenu(editor);
            runUndoKey(editor, key);
            return;
        }
        char choice = key.front();
        if (choice == 'x' || choice == 'X') return leaveSpecialBoxMenu(editor);
        if (choice == '9') return userDefinedBox(editor);
        if (choice < '1' || choice > '8') continue;
        editor.graphics.SpecialBoxSet = presetBox(choice - '0');
        return leaveSpecialBoxMenu(editor);
    }
}

}  // namespace pcs
