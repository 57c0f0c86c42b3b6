/*
 * Finds font files, reads them and resolves the name a user gives to one font. Reading goes one
 * way: loadFont fetches the bytes, readFont unwraps a ZIP archive if there is one, then picks the
 * reader by the content and not by the file's ending. Listing takes a parallel path through
 * fontsOfFile, which needs all the fonts of a TheDraw file and drops failures silently, where
 * loadFont and openFont return a message. Indexes count from 0 in the code and from 1 in what the
 * user types and reads.
 */
#include "formats/letter_font.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cstdlib>

#include "disk/file_errors.h"
#include "disk/safe_file_read.h"
#include "formats/figlet_font.h"
#include "formats/font_zip.h"
#include "formats/tdf_font.h"

namespace pcs {
namespace {

constexpr std::array<std::string_view, 3> FontEndings = {".tdf", ".flf", ".tlf"};

// Changes only ASCII letters, so the result doesn't depend on the locale and UTF-8 bytes in names
// stay intact.
std::string lowerCase(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return lower;
}

bool hasFontEnding(std::string_view name) {
    std::string lower = lowerCase(name);
    return std::any_of(FontEndings.begin(), FontEndings.end(),
                       [&](std::string_view ending) { return lower.ends_with(ending); });
}

// Without a slash find_last_of gives npos, and npos + 1 wraps to 0, so the whole path is the name.
std::string baseName(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

// Cuts at the last dot only: "big.wide.flf" becomes "big.wide". A name whose only dot comes first
// is left whole, as it would otherwise become empty.
std::string withoutEnding(const std::string& name) {
    std::size_t dot = name.find_last_of('.');
    return dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
}

// stat follows symbolic links, so a link to a font file counts as a file.
bool isRegularFile(const std::string& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

std::vector<std::string> fontFilesIn(const std::string& folder) {
    std::vector<std::string> files;
    DIR* directory = ::opendir(folder.c_str());
    // A folder that can't be opened counts as empty, since the folders searched need not all
    // exist.
    if (!directory) return files;
    while (const dirent* entry = ::readdir(directory)) {
        std::string name = entry->d_name;
        if (name.front() != '.' && hasFontEnding(name) && isRegularFile(folder + "/" + name))
            files.push_back(folder + "/" + name);
    }
    ::closedir(directory);
    return files;
}

// Every font of a file, the readers' refusals left out.
std::vector<LetterFont> fontsOfFile(const std::string& path) {
    LoadedBytes loaded = loadFileBytes(path, LargestFontBytes);
    if (loaded.error != 0) return {};
    std::string_view bytes = loaded.bytes;
    // Declared outside the branch because `bytes` becomes a view into it and is still read after
    // the branch ends.
    ZipMember member;
    if (isZipArchive(bytes)) {
        member = readFirstZipMember(bytes);
        if (!member.error.empty()) return {};
        bytes = member.bytes;
    }
    if (isTdfFile(bytes)) return readTdfFonts(bytes, path).fonts;
    FontLoad font = readFont(bytes, path);
    if (!font.font) return {};
    return {std::move(*font.font)};
}

}  // namespace

std::string_view fontKindName(FontKind kind) {
    switch (kind) {
    case FontKind::Outline: return "outline";
    case FontKind::Block: return "block";
    case FontKind::Colour: return "colour";
    case FontKind::Figlet: return "figlet";
    }
    return "figlet";
}

FontLoad readFont(std::string_view bytes, const std::string& fileName, int index) {
    // Has to outlive the branch below, as `bytes` then points into its text.
    ZipMember member;
    if (isZipArchive(bytes)) {
        member = readFirstZipMember(bytes);
        if (!member.error.empty()) return {.error = fileName + ": " + member.error};
        bytes = member.bytes;
    }
    if (isTdfFile(bytes)) {
        TdfRead read = readTdfFonts(bytes, fileName);
        if (!read.error.empty()) return {.error = read.error};
        // The message turns the index back into the user's count: index 3 in a file of three gives
        // "holds 3 fonts, not a font 4".
        if (index < 0 || static_cast<std::size_t>(index) >= read.fonts.size())
            return {.error = fileName + ": holds " + std::to_string(read.fonts.size()) + " font" +
                             (read.fonts.size() == 1 ? "" : "s") + ", not a font " + std::to_string(index + 1)};
        return {.font = std::move(read.fonts[static_cast<std::size_t>(index)])};
    }
    if (isFigletFile(bytes)) {
        if (index != 0) return {.error = fileName + ": holds one font, not a font " + std::to_string(index + 1)};
        return readFigletFont(bytes, fileName, withoutEnding(baseName(fileName)));
    }
    return {.error = fileName + ": not a TheDraw, FIGlet or TOIlet font"};
}

FontLoad loadFont(const std::string& path, int index) {
    LoadedBytes loaded = loadFileBytes(path, LargestFontBytes);
    if (loaded.error != 0) return {.error = path + ": cannot read: " + failureText(loaded.error)};
    return readFont(loaded.bytes, path, index);
}

std::vector<std::string> fontFolders(const std::string& programFolder) {
    std::vector<std::string> folders;
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    // A relative or empty XDG_DATA_HOME is ignored, as the XDG specification asks, and HOME is
    // used instead.
    if (dataHome && *dataHome == '/') folders.push_back(std::string(dataHome) + "/panelcraftsmith/fonts");
    else if (home && *home) folders.push_back(std::string(home) + "/.local/share/panelcraftsmith/fonts");
    if (!programFolder.empty()) {
        folders.push_back(programFolder + "/" + PCS_FONTS_FROM_BINARY);
        folders.push_back(programFolder + "/fonts");
    }
    folders.emplace_back("/usr/share/figlet");
    return folders;
}

std::vector<FoundFont> findFonts(const std::vector<std::string>& folders) {
    std::vector<FoundFont> found;
    for (const std::string& folder : folders) {
        std::vector<std::string> files = fontFilesIn(folder);
        // readdir gives no particular order, so the paths are sorted to make the listing
        // repeatable.
        std::sort(files.begin(), files.end());
        for (const std::string& path : files)
            for (const LetterFont& font : fontsOfFile(path))
                found.push_back({.path = path,
                                 .index = font.index,
                                 .name = font.name,
                                 .fileName = withoutEnding(baseName(path)),
                                 .kind = font.kind,
                                 .losesGlyphs = font.losesGlyphs});
    }
    // The sort must be stable: files whose names differ only in case or folder keep the order of
    // the folders, and the fonts of one file keep the order they were read in.
    std::stable_sort(found.begin(), found.end(), [](const FoundFont& a, const FoundFont& b) {
        return lowerCase(a.fileName) < lowerCase(b.fileName);
    });
    return found;
}

FontLoad openFont(std::string_view spec, const std::vector<std::string>& folders) {
    std::string name(spec);
    int index = 0;
    std::size_t colon = name.find_last_of(':');
    // A suffix counts as a font number only if it is all digits and no file bears the full name,
    // so a file really called "a:2" can still be opened.
    if (colon != std::string::npos && colon + 1 < name.size() &&
        name.find_first_not_of("0123456789", colon + 1) == std::string::npos && !isRegularFile(name)) {
        int number = std::atoi(name.c_str() + colon + 1);
        // The colon is counted in the 4, which allows three digits: "big:2" asks for index 1,
        // while "big:0" and "big:1000" are refused.
        if (number < 1 || name.size() - colon > 4) return {.error = name + ": the font number counts from 1"};
        index = number - 1;
        name.resize(colon);
    }
    // A slash marks a path even when nothing is there, so the error then speaks of that path and
    // the folders aren't searched.
    if (name.find('/') != std::string::npos || isRegularFile(name)) return loadFont(name, index);
    // The folder takes precedence over the ending: a .tlf in an earlier folder is chosen before a
    // .tdf in a later one.
    for (const std::string& folder : folders)
        for (std::string_view ending : FontEndings) {
            std::string path = folder + "/" + name + std::string(ending);
            if (isRegularFile(path)) return loadFont(path, index);
        }
    return {.error = name + ": no such font in " + [&] {
        std::string list;
        for (const std::string& folder : folders) list += (list.empty() ? "" : ", ") + folder;
        return list;
    }() + " (--list shows the fonts found)"};
}

}  // namespace pcs
