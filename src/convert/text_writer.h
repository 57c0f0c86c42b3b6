// The design as UTF-8 text, each byte the glyph the editor's display shows for
// it (FFh the no-break space, so that it reads back as itself), and the trimming
// of rows that every text-like output shares. Pure.
#pragma once

#include <string>
#include <string_view>

#include "disk/screen_file.h"

namespace pcs {

enum class LineEnd { Lf, CrLf };

// The row without its trailing blanks and zero bytes; FFh is kept, being
// another byte than the blank.
std::string_view trimmedRow(std::string_view row);
// The glyphs of a trimmed row.
std::string rowGlyphs(std::string_view row);
// 24 lines, each ended.
std::string designToText(const ScreenFileRows& rows, LineEnd lineEnd);

}  // namespace pcs
