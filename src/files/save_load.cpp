#include "files/save_load.h"

#include <ctime>
#include <utility>

#include "disk/file_errors.h"
#include "disk/safe_file_read.h"
#include "disk/screen_file.h"
#include "files/design_files.h"
#include "files/file_messages.h"
#include "files/file_name_question.h"
#include "files/load_progress.h"
#include "formats/screen_rows.h"
#include "model/design_art.h"
#include "model/editor.h"
#include "prompts/prompt_box.h"

namespace pcs {
namespace {

// The largest art, 1000 x 10000 cells of two bytes with a font and a palette, is
// under this; anything bigger is no design.
constexpr std::size_t LargestArtFile = std::size_t{32} * 1024 * 1024;

// Today as SAUCE dates it, CCYYMMDD, in local time.
std::string todaysDate() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char date[16];
    std::strftime(date, sizeof date, "%Y%m%d", &local);
    return date;
}

void writeDesign(Editor& editor) {
    writeInPromptBox(editor, "Saving  ");  // covers "Filename", the name stays
    editor.screen.present();               // a slow disk keeps it up for a while
    const std::string& name = editor.files.CurrentFileName;
    DesignBytes file = designFileBytes(editor.design, designFileFormat(name), todaysDate());
    if (file.refusal) return showFileMessage(editor, *file.refusal);
    if (!writeFileForCommand(editor, name, file.bytes)) return;
    // Not all of it is on disk: the design still counts as changed.
    if (file.leftOut) return showFileMessage(editor, *file.leftOut);
    editor.design.markSaved();
    if (file.note) showFileMessage(editor, *file.note);
}

void readArtFile(Editor& editor, FileFormat format, const std::string& previousName) {
    LoadedBytes loaded = loadFileBytes(editor.files.CurrentFileName, LargestArtFile);
    if (loaded.error) return showFileMessage(editor, fileErrorMessage(FileAction::Read, loaded.error));
    const FileState& files = editor.files;
    DesignFileRead read = readDesignFile(format, loaded.bytes,
                                         files.NameFromCommandLine ? files.CommandLineColumns : ColumnsWithoutSauce);
    if (read.refusal) return showFileMessage(editor, *read.refusal);
    // One step: undo brings back the design it replaced, and that design's name.
    takeArt(editor.design, std::move(read.art), previousName, editor.files.CurrentFileName);
}

// `previousName`: the name before the question, which a stopped load gives back,
// so that a save with an empty answer cannot replace the file that was not read.
void readDesign(Editor& editor, const std::string& previousName) {
    writeInPromptBox(editor, "Reading ");
    editor.screen.present();  // a large file takes a moment
    const FileFormat format = designFileFormat(editor.files.CurrentFileName);
    if (format != FileFormat::Screen) return readArtFile(editor, format, previousName);
    PromptBoxLoadProgress progress(editor);
    LoadedScreen loaded = loadScreenFile(editor.files.CurrentFileName, &progress);
    progress.finish();
    if (loaded.error == LoadCancelled) {
        editor.files.CurrentFileName = previousName;
        return;
    }
    if (loaded.error) return showFileMessage(editor, fileErrorMessage(FileAction::Read, loaded.error));
    // One step: undo brings back the design it replaced, and that design's name.
    editor.design.replaceAll(artFromScreenRows(loaded.rows), CanvasSource::NewOrScreenFile, previousName,
                             editor.files.CurrentFileName);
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
