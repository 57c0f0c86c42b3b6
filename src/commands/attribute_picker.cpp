#include "commands/attribute_picker.h"

#include <array>
#include <string_view>

#include "console/choice_window.h"
#include "console/key_names.h"
#include "console/page.h"
#include "console/window.h"
#include "formats/hex_byte.h"
#include "formats/pc_colours.h"
#include "help/help_pages.h"
#include "model/calling_mode_keys.h"
#include "model/editor.h"

namespace pcs {
namespace {

constexpr std::array<std::string_view, 16> PcColourNames = {
    "black",     "blue",       "green",       "cyan",       "red",       "magenta",       "brown",  "light grey",
    "dark grey", "light blue", "light green", "light cyan", "light red", "light magenta", "yellow", "white",
};

// The window's interior: a sample is three cells, a row of samples a background;
// under the samples a blank row, the name, the keys.
constexpr int SampleCells = 3;
constexpr std::string_view KeysText = "\x1b\x1a foreground  \x18\x19 background  Enter  Esc  F1";
constexpr ChoiceWindow PickerWindow{.rows = 16 + 3, .columns = 16 * SampleCells + 2, .keys = KeysText};
constexpr int Top = PickerWindow.top();
constexpr int FirstSampleColumn = PickerWindow.left() + 1;

constexpr std::uint8_t Block = 0xDB;      // █
constexpr std::uint8_t MarkLeft = 0x10;   // ►
constexpr std::uint8_t MarkRight = 0x11;  // ◄
constexpr std::uint8_t BrightWhite = 0x0F;

// The picker's row of an attribute: its background 0-15, bit 7 giving the lower eight.
int rowOf(std::uint8_t attribute) { return backgroundOf(attribute, true); }
std::uint8_t attributeOf(int foreground, int background) {
    return static_cast<std::uint8_t>(((background & 15) << 4) | (foreground & 15));
}

// The first cell of an attribute's sample.
int sampleRowOf(std::uint8_t attribute) { return Top + rowOf(attribute); }
int sampleColumnOf(std::uint8_t attribute) { return FirstSampleColumn + foregroundOf(attribute) * SampleCells; }

// The sample of an attribute: its background either side of a █ in its foreground;
// the choice has marks instead of the blanks, in a colour its background shows.
void drawSample(Screen& screen, std::uint8_t attribute, bool chosen, bool iceColours) {
    const int row = sampleRowOf(attribute);
    const int column = sampleColumnOf(attribute);
    const int shownBackground = backgroundOf(attribute, iceColours);
    const auto markAttribute = static_cast<std::uint8_t>((attribute & 0xF0) |
                                                         ((shownBackground ^ BrightWhite) & BrightWhite));
    const std::string blank(1, chosen ? static_cast<char>(MarkLeft) : ' ');
    const std::string end(1, chosen ? static_cast<char>(MarkRight) : ' ');
    screen.fastPrint(blank, row, column, chosen ? markAttribute : attribute);
    screen.fastPrint(std::string(1, static_cast<char>(Block)), row, column + 1, attribute);
    screen.fastPrint(end, row, column + 2, chosen ? markAttribute : attribute);
}

void drawPicker(Editor& editor, std::uint8_t choice) {
    Screen& screen = editor.screen;
    const bool ice = editor.design.iceColours();
    const std::string name = attributeName(choice, ice) + "  " + hexByte(choice);
    drawChoiceWindow({screen, editor.keyboard, editor.platform}, PickerWindow, name);
    for (int attribute = 0; attribute < 256; ++attribute)
        drawSample(screen, static_cast<std::uint8_t>(attribute), attribute == choice, ice);
    const int sample = sampleColumnOf(choice);
    keepNamedChoiceInSight(screen, PickerWindow, name,
                           {.row = sampleRowOf(choice),
                            .left = sample,
                            .right = sample + SampleCells - 1,
                            .upperHalf = rowOf(choice) < 8});
}

std::optional<std::uint8_t> sampleAt(ClickedCell cell) {
    const int background = cell.row - Top;
    const int foreground = (cell.col - FirstSampleColumn) / SampleCells;
    if (background < 0 || background > 15 || cell.col < FirstSampleColumn || foreground > 15) return std::nullopt;
    return attributeOf(foreground, background);
}

// What ends the picker: the attribute taken, or nullopt when the old one stays.
struct PickerEnd {
    std::optional<std::uint8_t> taken;
};

// One key or click; nullopt while the picker goes on.
std::optional<PickerEnd> readPickerInput(Editor& editor, std::uint8_t& choice) {
    Keyboard& keyboard = editor.keyboard;
    const ChoiceInput input = readChoiceInput(keyboard);
    refitView(editor);
    if (input.click) {
        if (std::optional<std::uint8_t> sample = sampleAt(*input.click)) return PickerEnd{*sample};
        return std::nullopt;
    }
    const PolledKey key = input.key;
    if (key.kind == KeyKind::None) return std::nullopt;
    if (key.kind == KeyKind::Ordinary) {
        if (key.code == characterCode("Enter")) return PickerEnd{choice};
        if (key.code == characterCode("Esc")) return PickerEnd{};
        return std::nullopt;
    }
    if (key.code == bufferCode("F1")) {
        attributePickerHelp(editor);
        keyboard.takeClick();  // a click on the help page was for the page
        drawPicker(editor, choice);
        return std::nullopt;
    }
    if (std::optional<std::uint8_t> moved = movedChoice(choice, key.code)) {
        choice = *moved;
        drawPicker(editor, choice);
    }
    return std::nullopt;
}

}  // namespace

std::string attributeName(std::uint8_t attribute, bool iceColours) {
    const int background = backgroundOf(attribute, iceColours);
    std::string name = std::string(PcColourNames[foregroundOf(attribute)]) + " on " +
                       std::string(PcColourNames[background]);
    if (!iceColours && (attribute & 0x80) != 0) name += ", blinking";
    return name;
}

std::optional<std::uint8_t> movedChoice(std::uint8_t choice, std::uint8_t extendedCode) {
    const int foreground = foregroundOf(choice), background = rowOf(choice);
    switch (extendedCode) {
    case bufferCode("Right"): return attributeOf(foreground + 1, background);
    case bufferCode("Left"): return attributeOf(foreground + 15, background);
    case bufferCode("Down"): return attributeOf(foreground, background + 1);
    case bufferCode("Up"): return attributeOf(foreground, background + 15);
    default: return std::nullopt;
    }
}

void pickAttribute(Editor& editor) {
    std::uint8_t choice = editor.design.currentAttribute;
    {
        CallingModeKeys kept(editor);
        Keyboard::ClicksForWindow clicks(editor.keyboard);
        Keyboard::PastesAre refused(editor.keyboard, PasteUse::Refused);  // a pasted Enter is no answer
        editor.keyboard.takeClick();  // one made before the picker was for the design
        drawPicker(editor, choice);
        std::optional<PickerEnd> end;
        while (!end) end = readPickerInput(editor, choice);
        if (end->taken) editor.design.currentAttribute = *end->taken;
    }
    redraw(editor);
}

}  // namespace pcs
