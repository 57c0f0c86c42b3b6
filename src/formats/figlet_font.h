// FIGlet (.flf) and TOIlet (.tlf) fonts as text: the header's layout, the
// required characters (' ' to '~' and the seven German ones), and
// code-tagged characters after them. Sub-characters are read as UTF-8 when
// the whole file is UTF-8, else as Latin-1 bytes, and drawn in their code
// page 437 glyph, the near one, or '?'. The glyph for characters a font lacks
// (its character 0, else none) is kept at byte 0.
#pragma once

#include <string>
#include <string_view>

#include "formats/letter_font.h"

namespace pcs {

bool isFigletFile(std::string_view bytes);  // "flf2a" or "tlf2a"

FontLoad readFigletFont(std::string_view bytes, const std::string& fileName, const std::string& name);

}  // namespace pcs
