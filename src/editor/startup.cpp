#include "editor/startup.h"

#include "editor/command_line.h"
#include "editor/main_loop.h"
#include "editor/title_screens.h"
#include "files/file_menu.h"
#include "graphics/graphics_mode.h"
#include "model/control_flow.h"
#include "model/editor.h"

namespace pcs {

void resetEditor(Editor& editor) {
    CursorPlacement cursor = BlockCursor;
    cursor.row = 1;
    cursor.column = 1;
    editor.screen.setCursor(cursor);
    Design& d = editor.design;
    d.CursorRow = 1;
    d.CursorCol = 1;
    d.LeaveMode = d.RestoreMainKeys = d.RedisplayFileMenu = false;
    editor.graphics.GraphicsToggleLabel = TextModeLabel;
    editor.graphics.CurrentSet = 1;
    loadGraphicsSets(editor);
    editor.boxes.PendingBoxType = 0;
    d.clear(editor.files.CommandLineSize.value_or(NewDesignSize));
    editor.files.CommandLineSize.reset();  // F9 makes a design of 80 x 24
    showColourState(editor);
    fitView(editor);  // a design of --size may ask for a larger display
    editor.screen.clearScreen();
    showCursor(editor);
}

void runFromResetBlock(Editor& editor) {
    for (;;) {
        try {
            resetEditor(editor);
            if (!editor.files.CommandWords[1].empty()) {
                loadScreen(editor);
                editor.design.history.forget({});  // undo starts at the file the editor was started with
            }
            editor.bindMainKeys = bindMainKeys;
            bindMainKeys(editor);
            mainLoop(editor);
        } catch (const RestartEditor&) {
            // F9: the design is discarded and the reset block runs again.
        }
    }
}

void runEditor(Editor& editor, const CommandWordList& commandWords) {
    editor.files.CommandWords = commandWords;
    showTitleScreens(editor);
    runFromResetBlock(editor);
}

}  // namespace pcs
