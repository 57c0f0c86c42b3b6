// The font list of the lettering mode: every font found, narrowed by the text
// typed (found in the font's own name or its file's, case apart), one of them
// highlighted and read, its sample drawn under the list. On the display only.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "formats/letter_font.h"

namespace pcs {

struct Editor;

// The indices of the fonts whose name or file name holds `search`, in order.
std::vector<std::size_t> matchingFonts(const std::vector<FoundFont>& fonts, std::string_view search);

// Reads the shelf's fonts and puts up the list, the last font taken highlighted.
void openFontList(Editor& editor);
// The search grows or shrinks; the highlight stays on its font when it still matches.
void setFontSearch(Editor& editor, std::string search);
// Moves the highlight by `by` fonts, stopping at the ends.
void moveFontHighlight(Editor& editor, int by);
// The highlighted font as read, or nothing (the bell) when there is none or it
// could not be read.
bool takeHighlightedFont(Editor& editor);
void showFontList(Editor& editor);

}  // namespace pcs
