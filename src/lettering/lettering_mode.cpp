/*
 * Runs the lettering mode as a loop over two phases, choosing a font and typing with it, until a
 * command sets the phase to Ended. Commands only change the shared lettering state; the loop
 * notices a new phase and installs its keys, so no command has to do so. Typing keeps one line
 * under way, whose text is lettered again in full and drawn over the saved cells at every change.
 * A cursor that is no longer where the last drawing left it starts a new line, and the old one
 * stays in the design as drawn.
 */
#include "lettering/lettering_mode.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "formats/lettering.h"
#include "help/help_pages.h"
#include "lettering/font_list.h"
#include "lettering/lettered_lines.h"
#include "model/calling_mode_keys.h"
#include "model/editor.h"
#include "model/key_bindings.h"

namespace pcs {
namespace {

constexpr int FontListPage = 10;  // PgUp and PgDn move the highlight by as many fonts as the list shows

// Read afresh at each drawing, so a changed style or attribute takes hold of the whole line under
// way and not just its next letter.
LetteringOptions optionsOf(const Editor& editor) {
    return {.outlineStyle = editor.lettering.outlineStyle, .attribute = editor.design.currentAttribute};
}

void leaveLettering(Editor& editor) { editor.lettering.phase = LetteringPhase::Ended; }

// Leaves `font` as it was; it is replaced only when another font is taken.
void backToFontList(Editor& editor) {
    openFontList(editor);
    editor.lettering.phase = LetteringPhase::Choosing;
}

// The line's letters drawn again over the cells under it; the cursor after
// the last letter and the gap the font leaves before the next.
void drawLineUnderWay(Editor& editor) {
    LetteringState& state = editor.lettering;
    Design& d = editor.design;
    LineUnderWay& line = state.line;
    const LetteredLine lettered = letterLine(*state.font, line.text, optionsOf(editor));
    drawLine(d, line, lettered);
    // Repaints the line's full saved height, as a letter taken back may uncover cells the shorter
    // line no longer reaches.
    for (int r = 0; r < line.rows; ++r) repaintRow(editor, line.row + r);
    const bool afterLetter = !line.text.empty() && line.text.back() != ' ';  // a space leaves no spacing after it
    const int gap = afterLetter ? state.font->spacing : 0;
    // The position goes into both the design and the line, so that beginLineWhereTheCursorWent
    // sees no move at the next key.
    d.CursorRow = line.cursorRow = line.row;
    // A line from column 10 that is 12 wide in a font with spacing 1 puts the cursor at column 23;
    // past the right edge it stops on the last column.
    d.CursorCol = line.cursorCol = std::clamp(line.col + lettered.width + gap, 1, d.columns());
    showCursor(editor);
}

// Needs a font to be taken already. The new line has no text, so Backspace cannot reach into the
// one before it.
void beginLineAtCursor(Editor& editor) {
    const Design& d = editor.design;
    editor.lettering.line = beginLine(d, d.CursorRow, d.CursorCol, editor.lettering.font->height);
}

// Commands that change the line call this first; without it, a letter typed after the cursor was
// moved would be added to the old line.
void beginLineWhereTheCursorWent(Editor& editor) {
    const Design& d = editor.design;
    const LineUnderWay& line = editor.lettering.line;
    if (d.CursorRow != line.cursorRow || d.CursorCol != line.cursorCol) beginLineAtCursor(editor);
}

void nextOutlineStyle(Editor& editor) {
    LetteringState& state = editor.lettering;
    // Counts from 0 and wraps after the last style, while the label counts from 1: style 0 reads
    // "Out 1".
    state.outlineStyle = (state.outlineStyle + 1) % OutlineStyleCount;
    editor.screen.setLabel(3, "Out " + std::to_string(state.outlineStyle + 1));
    // With the font list up there is no line to redraw; the sample takes the new style when the
    // list is next printed.
    if (state.phase != LetteringPhase::Typing) return;
    editor.design.stepBoundary();  // the line in its new style is a step of its own
    beginLineWhereTheCursorWent(editor);
    drawLineUnderWay(editor);
    editor.design.stepBoundary();
}

void typeLetter(Editor& editor, std::uint8_t letter) {
    LetteringState& state = editor.lettering;
    beginLineWhereTheCursorWent(editor);
    // The letter is tried alone before it joins the text, so a refused one leaves the line
    // untouched.
    const LetteredLine alone = letterLine(*state.font, std::string(1, static_cast<char>(letter)), optionsOf(editor));
    if (alone.missing > 0 && alone.width == 0) return editor.screen.bell();  // neither the letter nor its capital
    state.line.text += static_cast<char>(letter);
    drawLineUnderWay(editor);
}

void takeLetterBack(Editor& editor) {
    LetteringState& state = editor.lettering;
    beginLineWhereTheCursorWent(editor);
    if (state.line.text.empty()) return editor.screen.bell();
    state.line.text.pop_back();
    drawLineUnderWay(editor);
}

// Under the tallest glyph of the line (a whole font's height when it has no letters yet).
void startNextLine(Editor& editor) {
    LetteringState& state = editor.lettering;
    beginLineWhereTheCursorWent(editor);
    Design& d = editor.design;
    // A line on row 5 whose tallest glyph has 4 rows continues on row 9, in the column where it
    // began. If that row lies below the design, the bell sounds and nothing moves.
    const int below = state.line.row + tallestGlyph(*state.font, state.line.text);
    if (below > d.rows()) return editor.screen.bell();
    d.CursorRow = below;
    d.CursorCol = state.line.col;
    beginLineAtCursor(editor);
    showCursor(editor);
}

// The arrows move the cursor; the next letter begins a line there.
void moveCursorBy(Editor& editor, int rows, int columns) {
    Design& d = editor.design;
    d.CursorRow = std::clamp(d.CursorRow + rows, 1, d.rows());
    d.CursorCol = std::clamp(d.CursorCol + columns, 1, d.columns());
    // Runs even when the clamp held the cursor in place, so an arrow pressed at the edge also ends
    // the line.
    beginLineAtCursor(editor);
    showCursor(editor);
}
void cursorUp(Editor& editor) { moveCursorBy(editor, -1, 0); }
void cursorLeft(Editor& editor) { moveCursorBy(editor, 0, -1); }
void cursorRight(Editor& editor) { moveCursorBy(editor, 0, 1); }
void cursorDown(Editor& editor) { moveCursorBy(editor, 1, 0); }

constexpr auto TypingKeys = std::to_array<KeyBinding>({
    {.trap = fixedTrap("F1"), .label = "Help", .command = letteringHelp},
    {.trap = fixedTrap("F2"), .label = "Fonts", .command = backToFontList},
    {.trap = fixedTrap("F3"), .label = "Out", .command = nextOutlineStyle},
    {.trap = fixedTrap("F10"), .label = "Main", .command = leaveLettering},
    {.trap = fixedTrap("Up"), .command = cursorUp},
    {.trap = fixedTrap("Left"), .command = cursorLeft},
    {.trap = fixedTrap("Right"), .command = cursorRight},
    {.trap = fixedTrap("Down"), .command = cursorDown},
    {.character = characterCode("Enter"), .command = startNextLine},
    {.character = characterCode("Backspace"), .command = takeLetterBack},
    {.character = characterCode("Esc"), .command = leaveLettering},
});

// A key no row names, when it types a character (no control character, no extended key).
std::optional<std::uint8_t> typedCharacter(std::string_view key) {
    // Compared as unsigned, so that characters with codes of 128 and above count as typed and are
    // not taken for negative values.
    constexpr auto FirstCharacter = static_cast<unsigned char>(' ');
    if (key.size() != 1 || static_cast<unsigned char>(key.front()) < FirstCharacter) return std::nullopt;
    return static_cast<std::uint8_t>(key.front());
}

void typeAnyOtherKey(Editor& editor, std::string_view key) {
    if (std::optional<std::uint8_t> letter = typedCharacter(key)) typeLetter(editor, *letter);
}

// The font list: the arrows and the page keys move the highlight, typing searches.
void takeFont(Editor& editor) {
    if (!takeHighlightedFont(editor)) return editor.screen.bell();
    editor.lettering.phase = LetteringPhase::Typing;
    // Comes after the font is taken, as its height decides how many rows are saved. The design's
    // own cursor was not moved by the list, so letters begin where it stood.
    beginLineAtCursor(editor);
}
void highlightPrevious(Editor& editor) { moveFontHighlight(editor, -1); }
void highlightNext(Editor& editor) { moveFontHighlight(editor, 1); }
void highlightPageUp(Editor& editor) { moveFontHighlight(editor, -FontListPage); }
void highlightPageDown(Editor& editor) { moveFontHighlight(editor, FontListPage); }
// Works on a copy and hands it to setFontSearch, which rebuilds the matches and the highlight
// along with the text.
void shortenSearch(Editor& editor) {
    std::string search = editor.lettering.search;
    if (search.empty()) return editor.screen.bell();
    search.pop_back();
    setFontSearch(editor, search);
}

// Letters, digits and the space have no row here, so they reach searchAnyOtherKey and lengthen the
// search.
constexpr auto ChoosingKeys = std::to_array<KeyBinding>({
    {.trap = fixedTrap("F1"), .label = "Help", .command = letteringHelp},
    {.trap = fixedTrap("F3"), .label = "Out", .command = nextOutlineStyle},
    {.trap = fixedTrap("F10"), .label = "Main", .command = leaveLettering},
    {.trap = fixedTrap("Up"), .command = highlightPrevious},
    {.trap = fixedTrap("Down"), .command = highlightNext},
    {.code = bufferCode("PgUp"), .command = highlightPageUp},
    {.code = bufferCode("PgDn"), .command = highlightPageDown},
    {.character = characterCode("Enter"), .command = takeFont},
    {.character = characterCode("Backspace"), .command = shortenSearch},
    {.character = characterCode("Esc"), .command = leaveLettering},
});

void searchAnyOtherKey(Editor& editor, std::string_view key) {
    if (std::optional<std::uint8_t> typed = typedCharacter(key))
        setFontSearch(editor, editor.lettering.search + static_cast<char>(*typed));
}

struct PhaseKeys {
    KeyBindings keys;
    void (*otherKey)(Editor&, std::string_view);
};

// Every phase other than Typing gets the list's keys; the loop stops at Ended before it would
// install them for it.
PhaseKeys keysOf(LetteringPhase phase) {
    if (phase == LetteringPhase::Typing) return {.keys = TypingKeys, .otherKey = typeAnyOtherKey};
    return {.keys = ChoosingKeys, .otherKey = searchAnyOtherKey};
}

// Each key the loop runs itself is one undo step: a letter, a letter taken back.
void runKey(Editor& editor, std::string_view key) {
    const PhaseKeys phase = keysOf(editor.lettering.phase);
    Design& d = editor.design;
    // Boundaries on both sides keep the key's changes apart from those made before it and after
    // it.
    d.stepBoundary();
    if (TrapHandler command = commandForKey(phase.keys, key)) command(editor);
    else phase.otherKey(editor, key);
    d.stepBoundary();
}

void installPhase(Editor& editor, LetteringPhase phase) {
    // All traps go off first, or keys only the other phase has, such as F2 for the fonts, would
    // stay on.
    disableTraps(editor.keyboard, 1, TrapCount);
    installKeyBindings(editor, keysOf(phase).keys);
    // Must follow the installing, since the key table carries only the bare label "Out" without
    // the style's number.
    editor.screen.setLabel(3, "Out " + std::to_string(editor.lettering.outlineStyle + 1));
    // The font list covered the design, so it has to be painted again before typing.
    if (phase == LetteringPhase::Typing) redraw(editor);
}

void showPhase(Editor& editor) {
    if (editor.lettering.phase == LetteringPhase::Choosing) return showFontList(editor);
    showCursor(editor);
}

}  // namespace

void letteringMode(Editor& editor) {
    CallingModeKeys kept(editor);
    LetteringState& state = editor.lettering;
    backToFontList(editor);
    // Empty at first, so the first pass always installs the keys of the phase.
    std::optional<LetteringPhase> installed;
    std::optional<Keyboard::PastesAre> pastesRefused;  // a paste never answers the font list; it is typed as letters
    while (state.phase != LetteringPhase::Ended) {
        if (installed != state.phase) {
            installPhase(editor, state.phase);
            installed = state.phase;
            if (state.phase == LetteringPhase::Choosing) pastesRefused.emplace(editor.keyboard, PasteUse::Refused);
            else pastesRefused.reset();
        }
        // Waiting keys are all run before traps are dispatched or the display is refreshed; the
        // list is not printed anew for each letter of a quickly typed search.
        std::string key = editor.keyboard.readKey();
        if (!key.empty()) {
            runKey(editor, key);
            continue;  // a new phase's keys are in place before a trap is taken
        }
        if (state.phase == LetteringPhase::Choosing) editor.keyboard.takeClick();  // on the list, not the design
        dispatchTraps(editor);
        // A trap may have changed the phase; going round again installs the new keys before
        // anything is shown or waited for.
        if (state.phase == LetteringPhase::Ended || installed != state.phase) continue;
        showPhase(editor);
        editor.keyboard.waitForInput();
    }
    pastesRefused.reset();
    // Drops the lists and loaded fonts but keeps the outline style and the last font taken, so the
    // next visit opens with that font highlighted if it is still found.
    state.found.clear();
    state.matching.clear();
    state.sample.reset();
    state.font.reset();
    redraw(editor);
}

}  // namespace pcs
