// Lettering: where the mode takes its fonts from, the settings that last from
// one use of the mode to the next, and the mode's own state while it runs (the
// font list and its search, the font taken, the line of letters under way).
// The fonts are read when the mode lists them, never at start-up.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "formats/letter_font.h"
#include "platform/platform.h"

namespace pcs {

// The fonts on offer and how one is read: the font folders in the program
// (main.cpp sets them), none until then; a test hands fonts made as data.
struct FontShelf {
    std::function<std::vector<FoundFont>()> list = [] { return std::vector<FoundFont>{}; };
    std::function<FontLoad(const FoundFont&)> load = [](const FoundFont&) { return FontLoad{}; };
};

// The shelf over the folders fonts are looked for in.
inline FontShelf folderShelf(std::vector<std::string> folders) {
    return {.list = [folders = std::move(folders)] { return findFonts(folders); },
            .load = [](const FoundFont& found) { return loadFont(found.path, found.index); }};
}

// The line of letters being typed: where it starts, its text, and the design's
// cells under it as they were before it began, from which the whole line is
// drawn again at each key (lettering/lettered_lines.h).
struct LineUnderWay {
    int row = 1, col = 1;  // the line's top-left cell
    std::string text;      // code page 437, as typed
    // The cells from (row, col) to the design's right edge, `rows` of them: as
    // many as the font's tallest glyph, cut at the bottom edge.
    int rows = 0, columns = 0;
    std::vector<Cell> under;
    // Where the line left the cursor: a key typed with the cursor elsewhere (a
    // click moved it) begins a new line there.
    int cursorRow = 1, cursorCol = 1;
};

enum class LetteringPhase : std::uint8_t { Choosing, Typing, Ended };

struct LetteringState {
    FontShelf shelf;
    int outlineStyle = 0;                // F3 steps through the styles
    std::optional<FoundFont> lastTaken;  // highlighted first the next time the list is up

    LetteringPhase phase = LetteringPhase::Ended;
    // The font list: every font found, the search typed, the fonts it matches
    // (indices into `found`), the highlighted one among them and the first shown.
    std::vector<FoundFont> found;
    std::string search;
    std::vector<std::size_t> matching;
    std::size_t highlighted = 0, firstShown = 0;
    std::optional<LetterFont> sample;  // the highlighted font, read
    std::string sampleError;           // why it could not be read
    std::optional<LetterFont> font;    // the font taken, letters are typed in
    LineUnderWay line;
};

}  // namespace pcs
