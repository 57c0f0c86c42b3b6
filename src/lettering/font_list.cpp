/*
 * Keeps a searchable list of fonts in the editor's lettering state and prints it with a sample of
 * the highlighted one. `found` holds the fonts from the shelf, `matching` holds indices into
 * `found`, and `highlighted` and `firstShown` are positions in `matching`, so reaching a font
 * takes two lookups. Opening the list, searching and moving update these together and read the
 * highlighted font into `sample`. Taking a font copies that sample into `font`, while showFontList
 * only prints what the state holds.
 */
#include "lettering/font_list.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <string>
#include <utility>

#include "formats/lettering.h"
#include "model/editor.h"

namespace pcs {
namespace {

constexpr int TitleRow = 1;
constexpr int FirstListRow = 2;
constexpr int ListRows = 10;
// With the list on rows 2 to 11, the rule falls on row 12 and the sample starts on row 13.
constexpr int RuleRow = FirstListRow + ListRows;
constexpr int FirstSampleRow = RuleRow + 1;
constexpr std::uint8_t HighlightAttribute = 0x70;
constexpr std::string_view SampleText = "Abc 123";

// An empty part is found at the start of a non-empty text, which is how an empty search keeps the
// whole list. The cast to unsigned char is needed because tolower is undefined for negative
// values.
bool holdsFolded(std::string_view text, std::string_view part) {
    auto folded = [](char ch) { return std::tolower(static_cast<unsigned char>(ch)); };
    return std::search(text.begin(), text.end(), part.begin(), part.end(),
                       [&](char a, char b) { return folded(a) == folded(b); }) != text.end();
}

std::string padded(std::string text, std::size_t width) {
    if (text.size() > width) text.resize(width);
    text.resize(width, ' ');
    return text;
}

// The columns add up to 31 + 25 + 9 + 15 = 80 characters. The leading space counts toward the
// first, so a name keeps at most 30 of its own.
std::string entryText(const FoundFont& font) {
    return padded(" " + font.name, 31) + padded(font.fileName, 25) + padded(std::string(fontKindName(font.kind)), 9) +
           padded(font.losesGlyphs ? "loses glyphs" : "", 15);
}

// Sample and error are emptied first, so an empty list or a failed read cannot leave the previous
// font's sample standing.
void readHighlighted(Editor& editor) {
    LetteringState& state = editor.lettering;
    state.sample.reset();
    state.sampleError.clear();
    if (state.matching.empty()) return;
    FontLoad load = state.shelf.load(state.found[state.matching[state.highlighted]]);
    state.sample = std::move(load.font);
    state.sampleError = std::move(load.error);
}

// Scrolls no further than needed: with firstShown 0, a highlight at 12 gives 12 + 1 - 10 = 3, and
// entries 3 to 12 are shown.
void keepHighlightInSight(LetteringState& state) {
    const std::size_t rows = ListRows;
    if (state.highlighted < state.firstShown) state.firstShown = state.highlighted;
    if (state.highlighted >= state.firstShown + rows) state.firstShown = state.highlighted + 1 - rows;
}

// The highlight on the font at `found` index, or on the first match.
void highlightFound(Editor& editor, std::optional<std::size_t> found) {
    LetteringState& state = editor.lettering;
    auto at = found ? std::find(state.matching.begin(), state.matching.end(), *found) : state.matching.end();
    state.highlighted = at == state.matching.end() ? 0 : static_cast<std::size_t>(at - state.matching.begin());
    // Scrolling starts again from the top, so a highlight at position 14 ends up on the last list
    // row, with firstShown 5.
    state.firstShown = 0;
    keepHighlightInSight(state);
    readHighlighted(editor);
}

// Returns an index into `found`, which stays valid when `matching` is rebuilt; a position in
// `matching` would not.
std::optional<std::size_t> highlightedFound(const LetteringState& state) {
    if (state.matching.empty()) return std::nullopt;
    return state.matching[state.highlighted];
}

void showSample(Editor& editor) {
    const LetteringState& state = editor.lettering;
    Screen& screen = editor.screen;
    if (!state.sample) {
        if (!state.sampleError.empty()) screen.fastPrint(state.sampleError, FirstSampleRow, 2, TextAttribute);
        return;
    }
    const LetteredLine sample = letterLine(
        *state.sample, SampleText, {.outlineStyle = state.outlineStyle, .attribute = editor.design.currentAttribute});
    const int rows = std::min(sample.height, TextRows - FirstSampleRow + 1);
    const int columns = std::min(sample.width, ScreenColumns);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            // The row stride is the sample's full width, not the clipped column count; otherwise a
            // sample wider than the screen would come out skewed.
            const auto at = static_cast<std::size_t>(r * sample.width + c);
            if (!sample.drawn[at]) continue;
            const Cell cell = sample.cells[at];
            screen.fastPrint(std::string(1, static_cast<char>(cell.character)), FirstSampleRow + r, 1 + c,
                             cell.attribute);
        }
}

}  // namespace

std::vector<std::size_t> matchingFonts(const std::vector<FoundFont>& fonts, std::string_view search) {
    std::vector<std::size_t> matching;
    for (std::size_t i = 0; i < fonts.size(); ++i)
        if (holdsFolded(fonts[i].name, search) || holdsFolded(fonts[i].fileName, search)) matching.push_back(i);
    return matching;
}

void openFontList(Editor& editor) {
    LetteringState& state = editor.lettering;
    state.found = state.shelf.list();
    state.search.clear();
    state.matching = matchingFonts(state.found, state.search);
    std::optional<std::size_t> last;
    // Path and index must both agree, as fonts in one file share the path. The search was just
    // emptied, so it does not hide the font looked for.
    if (state.lastTaken)
        for (std::size_t i = 0; i < state.found.size(); ++i)
            if (state.found[i].path == state.lastTaken->path && state.found[i].index == state.lastTaken->index)
                last = i;
    highlightFound(editor, last);
}

void setFontSearch(Editor& editor, std::string search) {
    LetteringState& state = editor.lettering;
    // Must be read before `matching` is replaced, because `highlighted` is a position in the old
    // matches.
    const std::optional<std::size_t> was = highlightedFound(state);
    state.search = std::move(search);
    state.matching = matchingFonts(state.found, state.search);
    highlightFound(editor, was);
}

void moveFontHighlight(Editor& editor, int by) {
    LetteringState& state = editor.lettering;
    if (state.matching.empty()) return;
    const auto last = static_cast<long>(state.matching.size()) - 1;
    // Worked out in signed numbers so that moving up cannot wrap: 3 moved by -10 becomes -7 and is
    // clamped to 0.
    const auto moved = static_cast<std::size_t>(std::clamp(static_cast<long>(state.highlighted) + by, 0L, last));
    // At an end of the list nothing moves, and the font is not read again.
    if (moved == state.highlighted) return;
    state.highlighted = moved;
    keepHighlightInSight(state);
    readHighlighted(editor);
}

bool takeHighlightedFont(Editor& editor) {
    LetteringState& state = editor.lettering;
    if (!state.sample) return false;
    state.font = state.sample;
    // A sample is only there when a match was read, so `matching` has an entry at the highlight.
    state.lastTaken = state.found[state.matching[state.highlighted]];
    return true;
}

void showFontList(Editor& editor) {
    const LetteringState& state = editor.lettering;
    Screen& screen = editor.screen;
    const std::string blankRow(ScreenColumns, ' ');
    // Blanks the whole text area first; short lists and transparent sample cells rely on it, since
    // neither prints over old text.
    for (int row = 1; row <= TextRows; ++row) screen.fastPrint(blankRow, row, 1, TextAttribute);
    std::string title = " Lettering: choose a font (" + std::to_string(state.matching.size()) + " of " +
                        std::to_string(state.found.size()) + ")   Search: " + state.search;
    screen.fastPrint(padded(title, ScreenColumns), TitleRow, 1, HighlightAttribute);
    if (state.found.empty())
        screen.fastPrint(" No fonts found: put .tdf, .flf or .tlf files in ~/.local/share/panelcraftsmith/fonts",
                         FirstListRow, 1, TextAttribute);
    for (int r = 0; r < ListRows; ++r) {
        const std::size_t entry = state.firstShown + static_cast<std::size_t>(r);
        if (entry >= state.matching.size()) break;
        screen.fastPrint(entryText(state.found[state.matching[entry]]), FirstListRow + r, 1,
                         entry == state.highlighted ? HighlightAttribute : TextAttribute);
    }
    screen.fastPrint(std::string(ScreenColumns, '\xC4'), RuleRow, 1, TextAttribute);  // a rule of ─
    showSample(editor);
    screen.setCursor({.row = TitleRow, .column = 1, .visible = false});
}

}  // namespace pcs
