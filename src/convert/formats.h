// The formats a design is converted between, their names on the command line
// and the file name extensions that pick them.
#pragma once

#include <optional>
#include <string_view>

namespace pcs {

enum class Format { Screen, Text, Ansi, Html, Png, C };

std::string_view formatName(Format format);
std::optional<Format> formatFromName(std::string_view name);
// By the extension of the file name's last part, in either case; nothing for an
// unknown or missing extension.
std::optional<Format> formatFromFileName(std::string_view path);
// Only these hold a design that can be read back.
bool isReadableFormat(Format format);

}  // namespace pcs
