#include "files/save_load.h"

#include <utility>

#include "model/editor.h"
#include "files/file_messages.h"
#include "files/file_name_question.h"
#include "prompts/prompt_box.h"
#include "files/safe_file_read.h"
#include "files/screen_file.h"

namespace pcs {
namespace {

void writeDesign(Editor& editor) {
    writeInPromptBox(editor, "Saving  ");  // covers "Filename", the name stays
    editor.screen.present();               // a slow disk keeps it up for a while
    if (writeFileForCommand(editor, editor.files.CurrentFileName, writeScreenFile(editor.design.EditScreen)))
        editor.design.changedSinceSave = false;
}

void readDesign(Editor& editor) {
    writeInPromptBox(editor, "Reading ");
    editor.screen.present();  // a large file takes a moment
    LoadedScreen loaded = loadScreenFile(editor.files.CurrentFileName);
    if (loaded.error) return showFileMessage(editor, fileErrorMessage(FileAction::Read, loaded.error));
    editor.design.EditScreen = std::move(loaded.rows);
    editor.design.changedSinceSave = false;
}

}  // namespace

void saveScreen(Editor& editor) {
    std::string answer = askFileName(editor, editor.files.CurrentFileName);
    if (answer.empty()) return redrawAndLeaveMode(editor);  // the user cleared the name
    editor.files.CurrentFileName = std::move(answer);
    writeDesign(editor);
    redrawAndLeaveMode(editor);
}

void loadScreen(Editor& editor) {
    FileState& files = editor.files;
    if (!files.CommandWords[1].empty()) {
        files.CurrentFileName = std::exchange(files.CommandWords[1], "");
        files.NameFromCommandLine = true;
    }
    drawPromptBox(editor);
    if (!files.NameFromCommandLine) files.CurrentFileName = askFileName(editor);
    if (!files.CurrentFileName.empty()) readDesign(editor);

    Design& design = editor.design;
    redraw(editor);
    design.CursorRow = design.CursorCol = 1;
    editor.screen.setCursor(placedAt(BlockCursor, 1, 1));
    files.NameFromCommandLine = false;
    design.LeaveMode = design.RestoreMainKeys = true;
}

}  // namespace pcs
