#include "files/file_menu.h"

#include <array>

#include "files/directory_listing.h"
#include "help/help_pages.h"
#include "model/editor.h"
#include "model/key_bindings.h"

namespace pcs {
namespace {

constexpr std::array<KeyBinding, 5> FileMenuBindings = {{
    {.trap = fixedTrap("F1"), .label = "Help", .command = fileMenuHelp},
    {.trap = fixedTrap("F2"), .label = "Save", .command = saveScreen},
    {.trap = fixedTrap("F3"), .label = "Load", .command = loadScreen},
    {.trap = fixedTrap("F4"), .label = "Dir", .command = listDirectory},
    {.trap = fixedTrap("F10"), .label = "Main", .command = leaveFileMenu},
}};

// Steps 1-7: every main trap off (23-25 are not the file menu's to touch), the five labels and traps of the menu on.
void showFileMenu(Editor& editor) {
    disableTraps(editor.keyboard, 1, MainTrapCount);
    installKeyBindings(editor, FileMenuBindings);
    editor.design.RedisplayFileMenu = false;
}

}  // namespace

void fileMenu(Editor& editor) {
    Design& design = editor.design;
    Keyboard::PastesAre refused(editor.keyboard, PasteUse::Refused);  // the commands' questions take it
    showFileMenu(editor);
    for (;;) {
        bindKeyTable(editor, FileMenuBindings);
        dispatchTraps(editor);
        if (design.LeaveMode) return;
        if (design.RedisplayFileMenu) {
            showFileMenu(editor);
            continue;
        }
        editor.keyboard.waitForInput(Reading::TrapsOnly);
    }
}

void leaveFileMenu(Editor& editor) {
    editor.design.LeaveMode = true;
    editor.design.RestoreMainKeys = true;
}

}  // namespace pcs
