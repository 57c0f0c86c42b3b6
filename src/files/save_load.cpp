#include "files/save_load.h"

#include <utility>

#include "disk/file_errors.h"
#include "disk/safe_file_read.h"
#include "disk/screen_file.h"
#include "files/file_messages.h"
#include "files/file_name_question.h"
#include "files/load_progress.h"
#include "model/editor.h"
#include "prompts/prompt_box.h"

namespace pcs {
namespace {

void writeDesign(Editor& editor) {
    writeInPromptBox(editor, "Saving  ");  // covers "Filename", the name stays
    editor.screen.present();               // a slow disk keeps it up for a while
    if (writeFileForCommand(editor, editor.files.CurrentFileName, writeScreenFile(editor.design.EditScreen)))
        editor.design.markSaved();
}

// `previousName`: the name before the question, which a stopped load gives back,
// so that a save with an empty answer cannot replace the file that was not read.
void readDesign(Editor& editor, const std::string& previousName) {
    writeInPromptBox(editor, "Reading ");
    editor.screen.present();  // a large file takes a moment
    PromptBoxLoadProgress progress(editor);
    LoadedScreen loaded = loadScreenFile(editor.files.CurrentFileName, &progress);
    progress.finish();
    if (loaded.error == LoadCancelled) {
        editor.files.CurrentFileName = previousName;
        return;
    }
    if (loaded.error) return showFileMessage(editor, fileErrorMessage(FileAction::Read, loaded.error));
    // One step: undo brings back the design it replaced, and that design's name.
    editor.design.replaceAll(loaded.rows, previousName, editor.files.CurrentFileName);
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
    const std::string previousName = files.CurrentFileName;
    if (!files.CommandWords[1].empty()) {
        files.CurrentFileName = std::exchange(files.CommandWords[1], "");
        files.NameFromCommandLine = true;
    }
    drawPromptBox(editor);
    if (!files.NameFromCommandLine) files.CurrentFileName = askFileName(editor);
    if (!files.CurrentFileName.empty()) readDesign(editor, previousName);

    Design& design = editor.design;
    redraw(editor);
    design.CursorRow = design.CursorCol = 1;
    editor.screen.setCursor(placedAt(BlockCursor, 1, 1));
    files.NameFromCommandLine = false;
    design.LeaveMode = design.RestoreMainKeys = true;
}

}  // namespace pcs
