// The design as UTF-8 text, each byte the glyph the editor's display shows for
// it, and the trimming of rows that every text-like output shares. Pure.
#pragma once

#include <string>
#include <string_view>

#include "disk/screen_file.h"

namespace pcs {

enum class LineEnd { Lf, CrLf };

// The row without the trailing bytes that show as blanks (0, 20h, FFh).
std::string_view trimmedRow(std::string_view row);
// The glyphs of a trimmed row.
std::string rowGlyphs(std::string_view row);
// 24 lines, each ended.
std::string designToText(const ScreenFileRows& rows, LineEnd lineEnd);

}  // namespace pcs
