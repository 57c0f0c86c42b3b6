// The design as a C header that compiles as C and C++: the 24 rows as UTF-8
// string literals, so that puts() of each prints the text output. Pure.
#pragma once

#include <string>
#include <string_view>

#include "disk/screen_file.h"

namespace pcs {

// A C and C++ identifier that is no keyword of either.
bool isUsableIdentifier(std::string_view name);
// An identifier made from a file name: its base without the extension, every
// other character than a letter, a digit or '_' made '_'; "design" when nothing
// usable is left.
std::string identifierFromFileName(std::string_view path);

std::string designToCHeader(const ScreenFileRows& rows, std::string_view name);

}  // namespace pcs
