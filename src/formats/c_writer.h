// The art as a C header that compiles as C and C++: the rows as UTF-8 string
// literals, so that puts() of each prints the text output, and, when any cell
// is not light grey on black, every cell as character | attribute << 8. Pure.
#pragma once

#include <string>
#include <string_view>

#include "disk/sink_buffer.h"
#include "formats/art.h"

namespace pcs {

// A C and C++ identifier that is no keyword of either.
bool isUsableIdentifier(std::string_view name);
// An identifier made from a file name: its base without the extension, every
// other character than a letter, a digit or '_' made '_'; "design" when nothing
// usable is left.
std::string identifierFromFileName(std::string_view path);

std::string writeCHeader(const Art& art, std::string_view name);
void writeCHeader(const Art& art, std::string_view name, SinkBuffer& out);  // a row at a time

}  // namespace pcs
