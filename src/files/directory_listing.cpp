#include "files/directory_listing.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>

#include "console/keyboard.h"
#include "console/page.h"
#include "files/file_names.h"
#include "model/editor.h"
#include "model/key_bindings.h"
#include "platform/control_chars.h"
#include "prompts/prompt_box.h"

namespace pcs {
namespace {

constexpr std::size_t NameWidth = 44;
constexpr int SizeWidth = 13;

std::string padded(std::string text, std::size_t width) {
    if (text.size() > width) {
        text.resize(width);
        text.back() = '~';  // cut: the rest does not fit
    }
    text.resize(width, ' ');
    return text;
}

std::string rightAligned(const std::string& text, int width) {
    return std::string(static_cast<std::size_t>(std::max(0, width - static_cast<int>(text.size()))), ' ') + text;
}

std::string dateText(std::time_t time) {
    std::tm local{};
    if (!::localtime_r(&time, &local)) return "";
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local);
    return text;
}

std::string sizeText(const DirectoryEntry& entry) {
    switch (entry.kind) {
    case EntryKind::Directory: return "<DIR>";
    case EntryKind::BrokenLink: return "<LINK>";
    case EntryKind::Other: return "<OTHER>";
    case EntryKind::File: return std::to_string(entry.size);
    }
    return "";
}

struct DirectoryCloser {
    void operator()(DIR* directory) const { ::closedir(directory); }
};

// Turns a page: "more" on row 25, then any key; Esc ends the listing early.
bool nextPageWanted(Editor& editor) {
    editor.screen.setCursor({.row = ListingPageRows + 1, .column = 1});
    editor.screen.printText("Press any key to continue . . .  (Esc: stop)");
    bool wanted = waitAnyKey(editor).code != ControlChar::Esc;
    editor.screen.clearScreen();
    return wanted;
}

}  // namespace

std::vector<std::string> formatDirectoryListing(std::string_view directory, std::span<const DirectoryEntry> entries) {
    std::vector<std::string> lines{" Directory of " + shownName(directory), ""};
    std::uintmax_t files = 0, directories = 0, bytes = 0;
    for (const DirectoryEntry& entry : entries) {
        lines.push_back(padded(shownName(entry.name), NameWidth) + " " + rightAligned(sizeText(entry), SizeWidth) +
                        "  " + dateText(entry.modified));
        if (entry.kind == EntryKind::Directory) ++directories;
        if (entry.kind == EntryKind::File) ++files, bytes += entry.size;
    }
    lines.emplace_back();
    lines.push_back(" " + std::to_string(files) + " file(s), " + std::to_string(bytes) + " bytes; " +
                    std::to_string(directories) + " dir(s)");
    return lines;
}

bool readDirectory(const std::string& directory, std::vector<DirectoryEntry>& entries) {
    std::unique_ptr<DIR, DirectoryCloser> stream(::opendir(directory.c_str()));
    if (!stream) return false;
    int fd = ::dirfd(stream.get());
    errno = 0;
    while (dirent* item = ::readdir(stream.get())) {
        std::string_view name = item->d_name;
        if (name == "." || name == "..") continue;
        DirectoryEntry entry{.name = std::string(name), .kind = EntryKind::Other};
        struct stat status {};
        // A link shows what it leads to; a broken one shows as itself.
        if (::fstatat(fd, item->d_name, &status, 0) == 0 ||
            ::fstatat(fd, item->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0) {
            entry.kind = S_ISDIR(status.st_mode)   ? EntryKind::Directory
                         : S_ISREG(status.st_mode) ? EntryKind::File
                         : S_ISLNK(status.st_mode) ? EntryKind::BrokenLink
                                                   : EntryKind::Other;
            entry.size = static_cast<std::uintmax_t>(status.st_size);
            entry.modified = status.st_mtime;
        }
        entries.push_back(std::move(entry));
        errno = 0;
    }
    if (errno != 0) return false;
    std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
    return true;
}

void listDirectory(Editor& editor) {
    Screen& screen = editor.screen;
    disableTraps(editor.keyboard, 1, MainTrapCount);
    screen.showLabels(false);
    screen.clearScreen();

    char* cwd = ::getcwd(nullptr, 0);
    std::string here = cwd ? cwd : ".";
    std::free(cwd);
    std::vector<DirectoryEntry> entries;
    std::vector<std::string> lines = readDirectory(".", entries)
                                         ? formatDirectoryListing(here, entries)
                                         : std::vector<std::string>{
                                               " Directory of " + shownName(here), "",
                                               std::string(" Cannot list it: ") + std::strerror(errno)};
    int row = 0;
    for (const std::string& line : lines) {
        if (row == ListingPageRows) {
            if (!nextPageWanted(editor)) break;
            row = 0;
        }
        screen.setCursor({.row = ++row, .column = 1});
        screen.printText(
            std::string_view(line).substr(0, ScreenColumns - 1));  // no new line: a full page must not scroll
    }

    screen.setCursor({.row = ListingPageRows + 1, .column = 1});
    screen.printText("Strike a key when ready....");
    waitAnyKey(editor);
    redraw(editor);
    editor.design.LeaveMode = false;
    editor.design.RedisplayFileMenu = true;
}

}  // namespace pcs
