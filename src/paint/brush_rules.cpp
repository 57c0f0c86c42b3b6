/*
 * Computes the cell that a shade or half-block stroke leaves behind, from the old cell and the
 * brush's colour alone; nothing is stored here. A shade step finds the character's place on a
 * five-step scale and moves along it. A half-block stroke splits the cell into two colours,
 * replaces one and joins them again into a glyph and attribute. Splitting and joining must be
 * given the same iCE setting, since it decides whether attribute bit 7 belongs to the background
 * colour.
 */
#include "paint/brush_rules.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace pcs {
namespace {

constexpr auto ShadeScale = std::to_array<std::uint8_t>({' ', 0xB0, 0xB1, 0xB2, FullBlockCharacter});  // ░ ▒ ▓ █
constexpr std::uint8_t UpperHalf = 0xDF;                                                               // ▀
constexpr std::uint8_t LowerHalf = 0xDC;                                                               // ▄

int shadeLevel(std::uint8_t character) {
    const auto* found = std::find(ShadeScale.begin(), ShadeScale.end(), character);
    return found == ShadeScale.end() ? 0 : static_cast<int>(std::distance(ShadeScale.begin(), found));
}

bool isHalvesBlank(std::uint8_t character) { return character == 0x00 || character == ' ' || character == 0xFF; }

int foregroundOf(std::uint8_t attribute) { return attribute & 0x0F; }
int backgroundOf(std::uint8_t attribute, bool iceColours) { return (attribute >> 4) & (iceColours ? 0x0F : 0x07); }
bool canBeBackground(int colour, bool iceColours) { return iceColours || colour < 8; }

Cell colouredCell(std::uint8_t character, int foreground, int background) {
    return {character, static_cast<std::uint8_t>((background << 4) | foreground)};
}

}  // namespace

Cell shadeStepped(Cell cell, std::uint8_t attribute, int steps) {
    // ▒ is level 2, so one step up gives level 3, ▓; the clamp keeps █ at 4. A letter counts as 0,
    // so stepping it down leaves a blank.
    const int level = std::clamp(shadeLevel(cell.character) + steps, 0, static_cast<int>(ShadeScale.size()) - 1);
    const auto shaded = static_cast<std::uint8_t>((cell.attribute & 0xF0) | foregroundOf(attribute));
    // A blank shows no foreground, so at level 0 the attribute stays whole. Otherwise cell 42h
    // shaded with 1Eh becomes 4Eh.
    return {ShadeScale[static_cast<std::size_t>(level)], level == 0 ? cell.attribute : shaded};
}

bool holdsHalves(Cell cell) {
    return cell.character == UpperHalf || cell.character == LowerHalf || cell.character == FullBlockCharacter ||
           isHalvesBlank(cell.character);
}

HalfColours halvesOf(Cell cell, bool iceColours) {
    const auto ink = static_cast<std::uint8_t>(foregroundOf(cell.attribute));
    const auto paper = static_cast<std::uint8_t>(backgroundOf(cell.attribute, iceColours));
    switch (cell.character) {
    case UpperHalf: return {ink, paper};
    case LowerHalf: return {paper, ink};
    case FullBlockCharacter: return {ink, ink};
    // For a letter this drops the glyph: painting one half replaces it, the other half taking its
    // background.
    default: return {paper, paper};
    }
}

HalvesCell cellOfHalves(HalfColours halves, CellHalf painted, bool iceColours) {
    if (halves.top == halves.bottom) {
        if (halves.top == 0) return {.cell = PlainBlank};
        // The foreground holds all 16 colours, so two equal bright halves need no iCE.
        return {.cell = colouredCell(FullBlockCharacter, halves.top, 0)};
    }
    // The painted half in the foreground when the other can be the background.
    const bool topFirst = painted == CellHalf::Top;
    const int first = topFirst ? halves.top : halves.bottom;
    const int second = topFirst ? halves.bottom : halves.top;
    const std::uint8_t firstGlyph = topFirst ? UpperHalf : LowerHalf;
    const std::uint8_t secondGlyph = topFirst ? LowerHalf : UpperHalf;
    if (canBeBackground(second, iceColours)) return {.cell = colouredCell(firstGlyph, first, second)};
    // Swapping glyph and colours shows the same picture: top 1 painted over bottom 12 without iCE
    // becomes ▄ in 1Ch.
    if (canBeBackground(first, iceColours)) return {.cell = colouredCell(secondGlyph, second, first)};
    // Both bright without iCE: the half not painted gives way to its dark twin.
    return {.cell = colouredCell(firstGlyph, first, second & 0x07), .approximated = true};
}

HalvesCell halfPainted(Cell cell, CellHalf half, std::uint8_t colour, bool iceColours) {
    HalfColours halves = halvesOf(cell, iceColours);
    (half == CellHalf::Top ? halves.top : halves.bottom) = static_cast<std::uint8_t>(colour & 0x0F);
    return cellOfHalves(halves, half, iceColours);
}

}  // namespace pcs
