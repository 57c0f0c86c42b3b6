#include "graphics/special_boxes.h"

#include <utility>

#include "commands/box_outline.h"
#include "platform/cp437.h"
#include "platform/line_glyphs.h"

namespace pcs {
namespace {

constexpr BoxGlyphs sidesSwapped(BoxGlyphs box) {
    std::swap(box.HS, box.VS);
    return box;
}

constexpr BoxGlyphs filledWith(std::uint8_t block) { return {block, block, block, block, block, block}; }

constexpr BoxGlyphs crossCorners(LineStyle style) {
    BoxGlyphs box = boxGlyphs(style);
    box.UL = box.UR = box.LL = box.LR = lineGlyph(Arm::UpDown | Arm::LeftRight, style);
    return box;
}

// Choice 1 has "║" along the top and bottom edges and "═" down the sides, as its sample shows.
constexpr std::array<BoxGlyphs, SpecialBoxPresetCount> SpecialBoxPresets = {
    sidesSwapped(boxGlyphs(LineStyle::Double)),  // ╔ ╗ ╚ ╝ ║ ═
    boxGlyphs(LineStyle::DoubleLeftRight),       // ╒ ╕ ╘ ╛ ═ │
    boxGlyphs(LineStyle::DoubleUpDown),          // ╓ ╖ ╙ ╜ ─ ║
    filledWith(0xDB),                            // █
    filledWith(0xB0),                            // ░
    filledWith(0xB2),                            // ▓
    crossCorners(LineStyle::Double),             // ╬ ╬ ╬ ╬ ═ ║
    crossCorners(LineStyle::Single),             // ┼ ┼ ┼ ┼ ─ │
};

// Writes code page 437 bytes into a row of blanks from `column` on, growing it as needed.
void placeAt(std::string& row, int column, std::string_view bytes) {
    auto start = static_cast<std::size_t>(column - 1);
    if (row.size() < start + bytes.size()) row.resize(start + bytes.size(), ' ');
    row.replace(start, bytes.size(), bytes);
}

// The first screen: each sample is three columns wide; its number stands under its middle.
constexpr std::array<int, SpecialBoxPresetCount> SampleColumns = {10, 19, 28, 36, 44, 52, 60, 68};

struct PlacedText {
    int row, column;
    std::string_view text;
};
constexpr std::array<PlacedText, 11> FirstScreenTexts = {{
    {2, 29, "┌─────────────────────┐"},
    {3, 29, "│Special Box Selection│"},
    {4, 29, "└─────────────────────┘"},
    {16, 11, "╔≡≡≡≡≡≡≡≡≡≡≡≡≡≡╗"},
    {17, 11, "║ User Defined ║"},
    {18, 11, "╚≡≡≡≡≡≡≡≡≡≡≡≡≡≡╝"},
    {16, 52, "╔≡≡≡≡≡≡≡≡≡≡≡≡≡≡≡≡╗"},
    {17, 52, "║ Return to Main ║"},
    {18, 52, "╚≡≡≡≡≡≡≡≡≡≡≡≡≡≡≡≡╝"},
    {20, 19, "9"},
    {20, 61, "X"},
}};
constexpr int SampleTopRow = 9, SampleNumberRow = 13;

// The chart: eight columns of twelve keys; a blank is an empty cell.
constexpr std::array<std::string_view, 8> ChartColumns = {
    "ABCDEFGHIJKL", "MNOPQRSTUVWX", "YZabcdefghij",  "klmnopqrstuv",
    "wxyz01234567", "89!@#$%^&*()", "-_+=~`{[}]|\\", ":; '<,>.?/  ",
};
constexpr std::string_view ChartBar = "│";
constexpr std::size_t ChartRowLength = 77;

constexpr std::array<PlacedText, 9> PanelTexts = {{
    {2, 42, "╔══════════════════════════════════╗"},
    {3, 42, "║ DIRECT KEYBOARD ENTRY GRAPHICS   ║"},
    {4, 42, "╠══════════════════════════════════╣"},
    {5, 42, "║This shows the graphics characters║"},
    {6, 42, "║available from the keyboard when  ║"},
    {7, 42, "║you are in graphics mode.         ║"},
    {8, 42, "╚══════════════════════════════════╝"},
    {10, 43, "Draw Your Box Here. Press <ENTER>"},
    {11, 43, "When Done with EACH Choice."},
}};

// Screen row 2i-1 holds the i-th key of every chart column; even rows are spacers.
std::string chartRow(int screenRow) {
    std::string row;
    bool keyRow = screenRow % 2 == 1;
    for (std::string_view column : ChartColumns) {
        char key = keyRow ? column[static_cast<std::size_t>(screenRow / 2)] : ' ';
        row += utf8ToCp437(ChartBar);
        if (key == ' ') {
            row += "    ";
            continue;
        }
        row += ' ';
        row += key;
        row += boxCharForKey(std::string_view(&key, 1));
        row += ' ';
    }
    return row + utf8ToCp437(ChartBar);
}

}  // namespace

BoxChars presetBox(int choice) { return boxCharsOf(SpecialBoxPresets[static_cast<std::size_t>(choice - 1)]); }

std::array<std::string, FirstScreenRowCount> firstScreenRows() {
    std::array<std::string, FirstScreenRowCount> rows{};
    for (const PlacedText& placed : FirstScreenTexts)
        placeAt(rows[placed.row - 1], placed.column, utf8ToCp437(placed.text));
    for (int choice = 1; choice <= SpecialBoxPresetCount; ++choice) {
        BoxChars box = presetBox(choice);
        int column = SampleColumns[static_cast<std::size_t>(choice - 1)];
        placeAt(rows[SampleTopRow - 1], column, box.UL + box.HS + box.UR);
        placeAt(rows[SampleTopRow], column, box.VS + " " + box.VS);
        placeAt(rows[SampleTopRow + 1], column, box.LL + box.HS + box.LR);
        placeAt(rows[SampleNumberRow - 1], column + 1, std::to_string(choice));
    }
    return rows;
}

std::array<std::string, UserDefinedRowCount> userDefinedScreenRows() {
    std::array<std::string, UserDefinedRowCount> rows{};
    for (int r = 1; r <= UserDefinedRowCount; ++r) rows[r - 1] = chartRow(r);
    for (const PlacedText& placed : PanelTexts) placeAt(rows[placed.row - 1], placed.column, utf8ToCp437(placed.text));
    for (std::string& row : rows) row.resize(ChartRowLength, ' ');
    return rows;
}

char boxCharForKey(std::string_view key) {
    auto code = static_cast<std::uint8_t>(key.front());
    constexpr std::uint8_t High = 128;
    if (code >= High) return static_cast<char>(code);
    return static_cast<char>(code + High);
}

}  // namespace pcs
