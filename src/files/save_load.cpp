#include "files/save_load.h"

#include <utility>

#include "model/editor.h"
#include "files/file_messages.h"
#include "prompts/prompt_box.h"
#include "files/safe_file_read.h"
#include "files/safe_file_write.h"
#include "files/screen_file.h"

namespace pcs {
namespace {

constexpr int DefaultNameColumn = 40;  // where the answer to "Filename:" echoes

void writeDesign(Editor& editor) {
    writeInPromptBox(editor, "Saving  ");  // covers "Filename", the name stays
    editor.screen.present();               // a slow disk keeps it up for a while
    int error = writeFileSafely(editor.files.CurrentFileName, writeScreenFile(editor.design.EditScreen));
    if (error) return showFileMessage(editor, fileErrorMessage(FileAction::Write, error));
    editor.design.markSaved();
}

void readDesign(Editor& editor) {
    writeInPromptBox(editor, "Reading ");
    editor.screen.present();  // a large file takes a moment
    LoadedScreen loaded = loadScreenFile(editor.files.CurrentFileName);
    if (loaded.error) return showFileMessage(editor, fileErrorMessage(FileAction::Read, loaded.error));
    editor.design.replaceAll(loaded.rows);  // one step: undo brings back the design it replaced
}

}  // namespace

void saveScreen(Editor& editor) {
    std::string& name = editor.files.CurrentFileName;
    for (;;) {
        drawPromptBox(editor);
        if (!name.empty()) {
            editor.screen.setCursor({.row = PromptRow, .column = DefaultNameColumn});
            editor.screen.printLine(name);
        }
        placeAnswerCursor(editor);
        std::string answer = askAnswer(editor, "Filename:");
        if (answer.empty() && name.empty()) return redrawAndLeaveMode(editor);
        if (!answer.empty()) name = answer;
        if (name.size() <= FileNameLimit) break;
    }
    writeDesign(editor);
    redrawAndLeaveMode(editor);
}

void loadScreen(Editor& editor) {
    FileState& files = editor.files;
    for (;;) {
        if (!files.CommandWords[1].empty()) {
            files.CurrentFileName = std::exchange(files.CommandWords[1], "");
            files.NameFromCommandLine = true;
        }
        drawPromptBox(editor);
        if (!files.NameFromCommandLine) {
            placeAnswerCursor(editor);
            files.CurrentFileName = askAnswer(editor, "Filename:");
        }
        if (files.CurrentFileName.size() <= FileNameLimit) break;
        files.NameFromCommandLine = false;
    }
    if (!files.CurrentFileName.empty()) readDesign(editor);

    Design& design = editor.design;
    redraw(editor);
    design.CursorRow = design.CursorCol = 1;
    editor.screen.setCursor(placedAt(BlockCursor, 1, 1));
    files.NameFromCommandLine = false;
    design.LeaveMode = design.RestoreMainKeys = true;
}

}  // namespace pcs
