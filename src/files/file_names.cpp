#include "files/file_names.h"

#include <dirent.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <optional>
#include <vector>

#include "platform/cp437.h"

namespace pcs {
namespace {

constexpr std::uint8_t FirstTypeable = 32, LastTypeable = 254;

struct DecodedCharacter {
    std::optional<char32_t> codePoint;  // none: the byte at the start is not UTF-8
    std::size_t length = 1;
};

// One character of UTF-8, strictly: no overlong forms, no surrogates.
DecodedCharacter decodeCharacter(std::string_view text) {
    auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
    std::uint8_t lead = byte(0);
    if (lead < 0x80) return {lead, 1};
    std::size_t length = lead >= 0xC2 && lead <= 0xDF ? 2 : lead >= 0xE0 && lead <= 0xEF ? 3
                       : lead >= 0xF0 && lead <= 0xF4 ? 4 : 0;
    if (length == 0 || length > text.size()) return {};
    char32_t codePoint = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return {};
        codePoint = (codePoint << 6) | (byte(i) & 0x3F);
    }
    constexpr std::array<char32_t, 5> Smallest = {0, 0, 0x80, 0x800, 0x10000};
    if (codePoint < Smallest[length] || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) return {};
    return {codePoint, length};
}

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
        DecodedCharacter character = decodeCharacter(name);
        std::optional<std::uint8_t> glyph = character.codePoint ? cp437FromCodePoint(*character.codePoint) : std::nullopt;
        shown += static_cast<char>(glyph && typeableInName(*glyph) ? *glyph : NameStandIn);
        name.remove_prefix(character.length);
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
        std::string_view part = path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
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
