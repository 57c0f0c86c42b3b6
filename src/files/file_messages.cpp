#include "files/file_messages.h"

#include <array>
#include <cerrno>
#include <cmath>
#include <string>
#include <vector>

#include "disk/file_errors.h"
#include "disk/in_place_write.h"
#include "model/editor.h"
#include "prompts/prompt_box.h"
#include "prompts/quiet_waits.h"

namespace pcs {
namespace {

struct ErrorMessage {
    int error;
    std::string_view read;
    std::string_view write;
};

// Each at most 27 characters: the interior of the prompt box.
constexpr std::array<ErrorMessage, 16> ErrorMessages = {{
    {ENOENT, "Non-Existant File", "Cannot write: no directory"},
    {ENOTDIR, "Cannot read: file in path", "Cannot write: file in path"},
    {ENAMETOOLONG, "Cannot read: name too long", "Cannot write: name too long"},
    {BrokenLink, "Cannot read: broken link", "Cannot write: broken link"},
    {UnsafeLink, "Cannot read: unsafe link", "Refused: other user's link"},
    {DirectoryNotSynced, "Cannot read file", "Saved; folder not synced"},
    {ELOOP, "Cannot read: link loop", "Cannot write: link loop"},
    {EACCES, "Cannot read: no permission", "Cannot write: no permission"},
    {EPERM, "Cannot read: no permission", "Cannot write: no permission"},
    {EROFS, "Cannot read file", "Cannot write: read-only"},
    {EISDIR, "Cannot read: a directory", "Cannot write: a directory"},
    {NotRegularFile, "Cannot read: not a file", "Cannot write: not a file"},
    {ENOSPC, "Cannot read file", "Cannot write: disk full"},
    {EDQUOT, "Cannot read file", "Cannot write: disk full"},
    {EFBIG, "Cannot read: too large", "Cannot write: too large"},
    {EIO, "Cannot read: disk error", "Cannot write: disk error"},
}};

constexpr double PauseSeconds = 3;

}  // namespace

std::string_view fileErrorMessage(FileAction action, int error) {
    for (const ErrorMessage& message : ErrorMessages)
        if (message.error == error) return action == FileAction::Read ? message.read : message.write;
    return action == FileAction::Read ? "Cannot read file" : "Cannot write file";
}

namespace {

// A message too long for the box's width is cut into rows: up to and including
// its first ": ", or else up to its last blank that leaves a row that fits.
std::size_t firstRowLength(std::string_view message) {
    if (message.size() <= PromptInteriorWidth) return message.size();
    std::size_t colon = message.find(": ");
    if (colon != std::string_view::npos && colon + 1 <= PromptInteriorWidth) return colon + 2;
    std::size_t blank = message.substr(0, PromptInteriorWidth + 1).rfind(' ');
    return blank == std::string_view::npos || blank == 0 ? PromptInteriorWidth : blank + 1;
}

std::vector<std::string> messageRows(std::string_view message) {
    std::vector<std::string> rows;
    do {
        std::size_t length = firstRowLength(message);
        std::string text(message.substr(0, length));
        message.remove_prefix(length);
        while (!text.empty() && text.back() == ' ') text.pop_back();
        text.resize(PromptInteriorWidth, ' ');
        rows.push_back(std::move(text));
    } while (!message.empty());
    return rows;
}

}  // namespace

void showFileMessage(Editor& editor, std::string_view message) {
    const std::vector<std::string> rows = messageRows(message);
    const int count = static_cast<int>(rows.size());
    if (count > 1) drawPromptBox(editor, count);  // one box for the whole message, read in one pause
    for (int i = 0; i < count; ++i) {
        editor.screen.setCursor(placedAt(HiddenCursor, PromptRow - count + 1 + i, PromptColumn));
        editor.screen.printText(rows[static_cast<std::size_t>(i)]);
    }
    editor.screen.printLine("\a");
    pauseUntil(editor, std::round(editor.platform.now()) + PauseSeconds);
}

bool writeFileForCommand(Editor& editor, const std::string& path, std::string_view bytes) {
    return writeFileForCommand(editor, path, [bytes](const ByteSink& sink) { return sink(bytes); });
}

bool writeFileForCommand(Editor& editor, const std::string& path, const ByteProducer& source) {
    WriteOutcome outcome = writeFile(path, source);
    if (outcome.error == 0) return true;
    if (outcome.error == ContentRefused) return false;
    showFileMessage(editor, fileErrorMessage(FileAction::Write, outcome.error));
    if (outcome.inPlace == InPlaceOutcome::OldContentsBack) showFileMessage(editor, "Old contents written back");
    if (outcome.inPlace == InPlaceOutcome::OldContentsLost) showFileMessage(editor, "File damaged: save again");
    return outcome.error == DirectoryNotSynced;  // the file is in place all the same
}

}  // namespace pcs
