#include "files/save_load.h"

#include <cerrno>
#include <utility>

#include "disk/file_errors.h"
#include "disk/safe_file_read.h"
#include "disk/screen_file.h"
#include "files/design_files.h"
#include "files/file_messages.h"
#include "files/file_name_question.h"
#include "files/load_progress.h"
#include "formats/format_detection.h"
#include "formats/sauce.h"
#include "formats/screen_rows.h"
#include "model/design_art.h"
#include "model/editor.h"
#include "prompts/prompt_box.h"

namespace pcs {
namespace {

// The largest art, 1000 x 10000 cells of two bytes with a font and a palette, is
// under this; anything bigger is no design.
constexpr std::size_t LargestArtFile = std::size_t{32} * 1024 * 1024;

// The format a load finds in the opened file `name`.
struct FoundFormat {
    FileFormat format = FileFormat::Screen;
    int error = 0;
};
FoundFormat formatOnDisk(const OpenedFile& opened, const std::string& name) {
    FileEnds ends = readFileEnds(opened, DetectionHeadSize, SauceRecordSize);
    if (ends.error) return {.error = ends.error};
    return {.format = loadedFileFormat(name, ends.head, ends.tail)};
}

// A name with no known ending keeps the format of the file it names, as a load
// reads it (an emergency copy of a design in colour is XBin); a new one is a
// screen file.
FileFormat saveFormat(const std::string& name) {
    if (formatFromFileName(name)) return designFileFormat(name);
    OpenedFile existing = openRegularFile(name);
    return existing.error ? FileFormat::Screen : formatOnDisk(existing, name).format;
}

void writeDesign(Editor& editor) {
    writeInPromptBox(editor, "Saving  ");  // covers "Filename", the name stays
    editor.screen.present();               // a slow disk keeps it up for a while
    const std::string& name = editor.files.CurrentFileName;
    const FileFormat format = saveFormat(name);
    const std::string date = todaysSauceDate();
    // Made as they are written: a large canvas is never held twice.
    DesignWrite file;
    const bool written = writeFileForCommand(editor, name, [&](const ByteSink& sink) {
        SinkBuffer out(sink);
        file = writeDesignFile(editor.design, format, date, out, ansiFileOf(name));
        return file.refusal ? ContentRefused : out.finish();
    });
    if (file.refusal) return showFileMessage(editor, *file.refusal);
    if (!written) return;
    // Not all of it is on disk: the design still counts as changed.
    if (file.leftOut) return showFileMessage(editor, *file.leftOut);
    editor.design.markSaved();
    if (file.note) showFileMessage(editor, *file.note);
}

// A file that could not be opened or read keeps its name (one that is not there
// yet is where the first save goes); a file refused for what it holds, or too
// large to be a design, is something else than a design and gives it back.
bool readError(Editor& editor, int error) {
    showFileMessage(editor, fileErrorMessage(FileAction::Read, error));
    return error != EFBIG;
}

bool refused(Editor& editor, std::string_view message) {
    showFileMessage(editor, message);
    return false;
}

bool readArtFile(Editor& editor, const OpenedFile& opened, FileFormat format, const std::string& previousName) {
    LoadedBytes loaded = loadOpenedFileBytes(opened, LargestArtFile);
    if (loaded.error) return readError(editor, loaded.error);
    const FileState& files = editor.files;
    DesignFileRead read = readDesignFile(format, loaded.bytes,
                                         files.NameFromCommandLine ? files.CommandLineColumns : ColumnsWithoutSauce,
                                         isDescriptionFileName(files.CurrentFileName));
    if (read.refusal) return refused(editor, *read.refusal);
    // One step: undo brings back the design it replaced, and that design's name.
    takeArt(editor.design, std::move(read.art), previousName, editor.files.CurrentFileName);
    return true;
}

// `previousName`: the name before the question. False when the file named is not
// to be the design's: a refused or stopped load gives the old name back, so that
// a save cannot replace the file that was not read.
bool readDesign(Editor& editor, const std::string& previousName) {
    writeInPromptBox(editor, "Reading ");
    editor.screen.present();  // a large file takes a moment
    OpenedFile opened = openRegularFile(editor.files.CurrentFileName);
    if (opened.error) return readError(editor, opened.error);
    const FoundFormat found = formatOnDisk(opened, editor.files.CurrentFileName);
    if (found.error) return readError(editor, found.error);
    if (found.format != FileFormat::Screen) return readArtFile(editor, opened, found.format, previousName);
    PromptBoxLoadProgress progress(editor);
    LoadedScreen loaded = loadOpenedScreenFile(opened, &progress);
    progress.finish();
    if (loaded.error == LoadCancelled) return false;
    if (loaded.error) return readError(editor, loaded.error);
    // One step: undo brings back the design it replaced, and that design's name.
    editor.design.replaceAll(artFromScreenRows(loaded.rows), CanvasSource::NewOrScreenFile, previousName,
                             editor.files.CurrentFileName);
    return true;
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
    if (!files.CurrentFileName.empty() && !readDesign(editor, previousName)) files.CurrentFileName = previousName;

    Design& design = editor.design;
    redraw(editor);
    design.CursorRow = design.CursorCol = 1;
    editor.screen.setCursor(placedAt(BlockCursor, 1, 1));
    files.NameFromCommandLine = false;
    design.LeaveMode = design.RestoreMainKeys = true;
}

}  // namespace pcs
