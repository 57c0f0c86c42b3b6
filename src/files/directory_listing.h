// F4 in the file menu: the current directory listed a page at a time, built in
// the program (no shell is started, no name reaches a command line). While it
// runs the listing owns the keyboard, as a pager of its own would: traps 1-22
// are off, so any key turns a page; the file menu turns its own on again.
#pragma once

#include <cstdint>
#include <ctime>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace pcs {

struct Editor;

enum class EntryKind { File, Directory, BrokenLink, Other };

struct DirectoryEntry {
    std::string name;  // as the file system has it
    EntryKind kind = EntryKind::File;
    std::uintmax_t size = 0;
    std::time_t modified = 0;
};

inline constexpr int ListingPageRows = 24;

// One line (at most 79 characters) per entry: name, size or "<DIR>", date and
// time of the last change; a header line first and a count at the end. Names are
// shown as shownName shows them (file_names.h): typing the name shown chooses the file.
std::vector<std::string> formatDirectoryListing(std::string_view directory, std::span<const DirectoryEntry> entries);

// The entries of a directory, sorted by name; "." and ".." left out.
// False (and errno set) when it cannot be read.
bool readDirectory(const std::string& directory, std::vector<DirectoryEntry>& entries);

void listDirectory(Editor& editor);

}  // namespace pcs
