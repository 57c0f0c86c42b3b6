#include "convert/formats.h"

#include <array>
#include <cctype>
#include <string>

namespace pcs {
namespace {

struct FormatEntry {
    Format format;
    std::string_view name;
    std::array<std::string_view, 2> extensions;
    bool readable;
};

constexpr std::array<FormatEntry, 6> Formats = {{
    {.format = Format::Screen, .name = "screen", .extensions = {".scr"}, .readable = true},
    {.format = Format::Text, .name = "text", .extensions = {".txt"}, .readable = true},
    {.format = Format::Ansi, .name = "ansi", .extensions = {".ans"}, .readable = true},
    {.format = Format::Html, .name = "html", .extensions = {".html", ".htm"}, .readable = false},
    {.format = Format::Png, .name = "png", .extensions = {".png"}, .readable = false},
    {.format = Format::C, .name = "c", .extensions = {".h"}, .readable = false},
}};

const FormatEntry& entryOf(Format format) {
    for (const FormatEntry& entry : Formats)
        if (entry.format == format) return entry;
    return Formats[0];
}

}  // namespace

std::string_view formatName(Format format) { return entryOf(format).name; }

std::optional<Format> formatFromName(std::string_view name) {
    for (const FormatEntry& entry : Formats)
        if (entry.name == name) return entry.format;
    return std::nullopt;
}

std::optional<Format> formatFromFileName(std::string_view path) {
    std::string_view base = path.substr(path.find_last_of('/') + 1);
    std::size_t dot = base.find_last_of('.');
    if (dot == std::string_view::npos || dot == 0) return std::nullopt;  // ".txt" alone is a hidden file's name
    std::string extension(base.substr(dot));
    for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const FormatEntry& entry : Formats)
        for (std::string_view known : entry.extensions)
            if (!known.empty() && known == extension) return entry.format;
    return std::nullopt;
}

bool isReadableFormat(Format format) { return entryOf(format).readable; }

}  // namespace pcs
