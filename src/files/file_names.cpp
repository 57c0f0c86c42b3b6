#include "files/file_names.h"

#include <dirent.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>
#include <vector>

#include "platform/cp437.h"
#include "platform/utf8.h"

namespace pcs {
namespace {

constexpr std::uint8_t FirstTypeable = 32, LastTypeable = 254;

std::string homeDirectory() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir)
        return found->pw_dir;
    return "~";  // no home to be had: the name stays as typed
}

bool exists(const std::string& path) {
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0;
}

struct DirectoryCloser {
    void operator()(DIR* directory) const { ::closedir(directory); }
};

// The entry of `directory` shown as `shown`, when there is exactly one.
std::optional<std::string> onlyEntryShownAs(const std::string& directory, const std::string& shown) {
    std::unique_ptr<DIR, DirectoryCloser> stream(::opendir(directory.empty() ? "." : directory.c_str()));
    if (!stream) return std::nullopt;
    std::optional<std::string> match;
    while (dirent* item = ::readdir(stream.get())) {
        std::string_view name = item->d_name;
        if (name == "." || name == ".." || shownName(name) != shown) continue;
        if (match) return std::nullopt;
        match = std::string(name);
    }
    return match;
}

}  // namespace

bool typeableInName(std::uint8_t glyph) { return glyph >= FirstTypeable && glyph <= LastTypeable; }

std::string shownName(std::string_view name) {
    std::string shown;
    shown.reserve(name.size());
    while (!name.empty()) {
        Utf8Sequence character = decodeUtf8(name);
        std::optional<std::uint8_t> glyph = character.status == Utf8Status::Valid
                                                ? cp437FromCodePoint(character.codePoint)
                                                : std::nullopt;
        shown += static_cast<char>(glyph && typeableInName(*glyph) ? *glyph : NameStandIn);
        name.remove_prefix(std::max<std::size_t>(character.length, 1));  // a cut-off end: one stand-in a byte
    }
    return shown;
}

std::string nameOfGlyphs(std::string_view glyphs) { return cp437ToUtf8(glyphs); }

std::string withHomeDirectory(std::string_view name) {
    if (name != "~" && !name.starts_with("~/")) return std::string(name);
    return homeDirectory() + std::string(name.substr(1));
}

std::string withStandInsResolved(std::string_view path) {
    const std::string standIn(cp437Glyph(NameStandIn));
    if (path.find(standIn) == std::string_view::npos) return std::string(path);
    std::string resolved;
    for (std::size_t start = 0; start <= path.size();) {
        std::size_t slash = path.find('/', start);
        std::string_view part = path.substr(start,
                                            slash == std::string_view::npos ? std::string_view::npos : slash - start);
        std::string directory = resolved;
        std::string candidate = resolved + std::string(part);
        if (part.find(standIn) != std::string_view::npos && !exists(candidate))
            if (auto entry = onlyEntryShownAs(directory, shownName(part))) candidate = directory + *entry;
        resolved = candidate;
        if (slash == std::string_view::npos) break;
        resolved += '/';
        start = slash + 1;
    }
    return resolved;
}

std::string pathOfTypedName(std::string_view glyphs) {
    return withStandInsResolved(withHomeDirectory(nameOfGlyphs(glyphs)));
}

}  // namespace pcs
