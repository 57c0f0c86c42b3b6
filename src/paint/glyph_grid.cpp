#include "paint/glyph_grid.h"

#include <array>
#include <string>
#include <string_view>

#include "console/choice_window.h"
#include "console/key_names.h"
#include "console/page.h"
#include "console/window.h"
#include "formats/hex_byte.h"
#include "help/help_pages.h"
#include "model/calling_mode_keys.h"
#include "model/editor.h"

namespace pcs {
namespace {

// The window's interior: a row digit either side of 16 glyph cells of three
// (a mark, the glyph, a mark); a row of column digits above them, a blank row,
// the name and the keys below.
constexpr int GlyphCells = 3;
constexpr std::string_view KeysText = "\x1b\x1a\x18\x19 Home End PgUp PgDn  Enter  Esc  F1";
constexpr ChoiceWindow GridWindow{.rows = 1 + 16 + 3, .columns = 2 + 16 * GlyphCells + 2, .keys = KeysText};
constexpr int Top = GridWindow.top();
constexpr int Left = GridWindow.left();
constexpr int FirstGlyphRow = Top + 1;
constexpr int FirstGlyphColumn = Left + 2;
constexpr std::string_view HexDigits = "0123456789ABCDEF";

constexpr std::uint8_t MarkLeft = 0x10;   // ►
constexpr std::uint8_t MarkRight = 0x11;  // ◄

// While the grid is up the label line names its own keys.
constexpr std::array<std::string_view, LabelCount> GridLabels = {"Help", "Take", "", "", "", "", "", "", "", "Back"};

int glyphRowOf(std::uint8_t glyph) { return FirstGlyphRow + (glyph >> 4); }
int glyphColumnOf(std::uint8_t glyph) { return FirstGlyphColumn + (glyph & 15) * GlyphCells; }

// "♥  03h  3": the glyph, then its code in hex and decimal.
std::string glyphName(std::uint8_t glyph) {
    return std::string(1, static_cast<char>(glyph)) + "  " + hexByte(glyph) + "  " + std::to_string(glyph);
}

void drawDigits(Screen& screen, std::uint8_t text) {
    for (int digit = 0; digit < 16; ++digit) {
        const std::string shown(1, HexDigits[static_cast<std::size_t>(digit)]);
        screen.fastPrint(shown, Top, FirstGlyphColumn + digit * GlyphCells + 1, text);
        screen.fastPrint(shown, FirstGlyphRow + digit, Left, text);
        screen.fastPrint(shown, FirstGlyphRow + digit, Left + GridWindow.columns - 1, text);
    }
}

// The choice is shown inverted between its marks, so a blank glyph is seen too.
void drawGlyph(Screen& screen, std::uint8_t glyph, bool chosen, std::uint8_t text) {
    const int row = glyphRowOf(glyph), column = glyphColumnOf(glyph);
    const auto inverted = static_cast<std::uint8_t>(((text & 0x0F) << 4) | (text >> 4));
    screen.fastPrint(std::string(1, static_cast<char>(chosen ? MarkLeft : ' ')), row, column, text);
    screen.fastPrint(std::string(1, static_cast<char>(glyph)), row, column + 1, chosen ? inverted : text);
    screen.fastPrint(std::string(1, static_cast<char>(chosen ? MarkRight : ' ')), row, column + 2, text);
}

void drawGrid(Editor& editor, std::uint8_t choice) {
    Screen& screen = editor.screen;
    const std::string name = glyphName(choice);
    drawChoiceWindow({screen, editor.keyboard, editor.platform}, GridWindow, name);
    const std::uint8_t text = colorAttribute(PageForeground, PageBackground);
    drawDigits(screen, text);
    for (int glyph = 0; glyph < 256; ++glyph)
        drawGlyph(screen, static_cast<std::uint8_t>(glyph), glyph == choice, text);
    const int column = glyphColumnOf(choice);
    keepNamedChoiceInSight(
        screen, GridWindow, name,
        {.row = glyphRowOf(choice), .left = column, .right = column + GlyphCells - 1, .upperHalf = choice < 0x80});
}

void showGridLabels(Screen& screen) {
    for (int key = 1; key <= LabelCount; ++key) screen.setLabel(key, GridLabels[static_cast<std::size_t>(key - 1)]);
    screen.showLabels(true);
}

std::optional<std::uint8_t> glyphAt(ClickedCell cell) {
    const int row = cell.row - FirstGlyphRow;
    const int column = (cell.col - FirstGlyphColumn) / GlyphCells;
    if (row < 0 || row > 15 || cell.col < FirstGlyphColumn || column > 15) return std::nullopt;
    return static_cast<std::uint8_t>(row * 16 + column);
}

// Right and Left step through the codes, Down and Up through a column; all wrap.
std::optional<std::uint8_t> movedGlyph(std::uint8_t choice, std::uint8_t extendedCode) {
    switch (extendedCode) {
    case bufferCode("Right"): return static_cast<std::uint8_t>(choice + 1);
    case bufferCode("Left"): return static_cast<std::uint8_t>(choice - 1);
    case bufferCode("Down"): return static_cast<std::uint8_t>(choice + 16);
    case bufferCode("Up"): return static_cast<std::uint8_t>(choice - 16);
    case bufferCode("Home"): return static_cast<std::uint8_t>(choice & 0xF0);
    case bufferCode("End"): return static_cast<std::uint8_t>(choice | 0x0F);
    case bufferCode("PgUp"): return static_cast<std::uint8_t>(choice & 0x0F);
    case bufferCode("PgDn"): return static_cast<std::uint8_t>(choice | 0xF0);
    default: return std::nullopt;
    }
}

// What ends the grid: the glyph taken, or nullopt when the old one stays.
struct GridEnd {
    std::optional<std::uint8_t> taken;
};

// A typed character moves the choice to its glyph; Tab, Backspace and the
// other control keys are no glyphs typed.
std::optional<GridEnd> readOrdinaryKey(Editor& editor, PolledKey key, std::uint8_t& choice) {
    if (key.code == characterCode("Enter")) return GridEnd{choice};
    if (key.code == characterCode("Esc")) return GridEnd{};
    if (key.code < 0x20) return std::nullopt;
    choice = key.code;
    drawGrid(editor, choice);
    return std::nullopt;
}

std::optional<GridEnd> readExtendedKey(Editor& editor, PolledKey key, std::uint8_t& choice) {
    if (key.code == bufferCode("F2")) return GridEnd{choice};
    if (key.code == bufferCode("F10")) return GridEnd{};
    if (key.code == bufferCode("F1")) {
        glyphGridHelp(editor);
        editor.keyboard.takeClick();  // a click on the help page was for the page
        drawGrid(editor, choice);
        return std::nullopt;
    }
    if (std::optional<std::uint8_t> moved = movedGlyph(choice, key.code)) {
        choice = *moved;
        drawGrid(editor, choice);
    }
    return std::nullopt;
}

// One key or click; nullopt while the grid goes on.
std::optional<GridEnd> readGridInput(Editor& editor, std::uint8_t& choice) {
    const ChoiceInput input = readChoiceInput(editor.keyboard);
    refitView(editor);
    if (input.click) {
        if (std::optional<std::uint8_t> glyph = glyphAt(*input.click)) return GridEnd{*glyph};
        return std::nullopt;
    }
    const PolledKey key = input.key;
    if (key.kind == KeyKind::None) return std::nullopt;
    if (key.kind == KeyKind::Ordinary) return readOrdinaryKey(editor, key, choice);
    return readExtendedKey(editor, key, choice);
}

}  // namespace

std::optional<std::uint8_t> pickGlyph(Editor& editor, std::uint8_t current) {
    std::uint8_t choice = current;
    std::optional<GridEnd> end;
    {
        CallingModeKeys kept(editor);
        Keyboard::ClicksForWindow clicks(editor.keyboard);
        Keyboard::PastesAre refused(editor.keyboard, PasteUse::Refused);  // a pasted Enter is no answer
        editor.keyboard.takeClick();                                      // one made before the grid was for the design
        showGridLabels(editor.screen);
        drawGrid(editor, choice);
        while (!end) end = readGridInput(editor, choice);
    }
    redraw(editor);
    return end->taken;
}

}  // namespace pcs
