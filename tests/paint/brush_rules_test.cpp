// The brushes' rules on single cells: the colour brush's parts, the shade
// scale, and the half-block pixels with their glyph and attribute choices.
#include "paint/brush_rules.h"

#include <gtest/gtest.h>

#include <string>

namespace pcs {
namespace {

// Calls the brush functions on single cells and compares the cell, or pair of half colours, that
// comes back with a worked-out one; no design or canvas is involved. An attribute holds the
// foreground in its low four bits and the background in the high ones, and most expectations turn
// on which of the two a brush replaces. Cells are turned into two hex bytes here, glyph then
// attribute, so that a failed comparison or a trace line can be read directly.
std::string shown(Cell cell) {
    char text[16];
    std::snprintf(text, sizeof text, "%02X %02X", cell.character, cell.attribute);
    return text;
}

// The brush 0x4C has foreground C and background 4. Painting one part swaps one hex digit of 0x1E
// and leaves the other, giving 0x1C or 0x4E; the character stays in each case.
TEST(ColourBrush, PaintsOnlyItsPart) {
    const Cell under{'A', 0x1E};  // yellow on blue
    EXPECT_EQ(colourPainted(under, 0x4C, ColourPart::Foreground), (Cell{'A', 0x1C}));
    EXPECT_EQ(colourPainted(under, 0x4C, ColourPart::Background), (Cell{'A', 0x4E}));
    EXPECT_EQ(colourPainted(under, 0x4C, ColourPart::Both), (Cell{'A', 0x4C}));
}

TEST(ShadeBrush, StepsAlongTheScaleAndStopsAtItsEnds) {
    struct Case {
        Cell under;
        int steps;
        Cell expected;
    };
    // A step up takes the brush's foreground C and keeps the cell's own background, so 0x20
    // becomes 0x2C. Blank is the low end of the scale and the full block the high end; a step past
    // either changes nothing, not even the attribute 0x07 of a blank.
    const Case cases[] = {
        {{' ', 0x10}, 1, {0xB0, 0x1C}},    // blank to ░ in the foreground, background kept
        {{0xB0, 0x1C}, 1, {0xB1, 0x1C}},   // ░ to ▒
        {{0xB2, 0x07}, 1, {0xDB, 0x0C}},   // ▓ to █, the current foreground
        {{0xDB, 0x0C}, 1, {0xDB, 0x0C}},   // █ stays
        {{'x', 0x20}, 1, {0xB0, 0x2C}},    // a letter counts as blank
        {{0xB1, 0x0C}, -1, {0xB0, 0x0C}},  // lighter
        {{0xB0, 0x3C}, -1, {' ', 0x3C}},   // ░ to blank, the attribute kept
        {{' ', 0x07}, -1, {' ', 0x07}},    // blank stays
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(shown(c.under) + " by " + std::to_string(c.steps));
        EXPECT_EQ(shown(shadeStepped(c.under, 0x0C, c.steps)), shown(c.expected));
    }
}

TEST(HalfBlockBrush, HalvesOfEachKindOfCell) {
    struct Case {
        Cell cell;
        HalfColours halves;
    };
    // Halves are listed top, then bottom. For 0x1E the upper half block gives E over 1 and the
    // lower one 1 over E. Bytes 0x00, 0x20 and 0xFF show background only, so both halves are 1.
    const Case cases[] = {
        {{0xDF, 0x1E}, {0x0E, 0x01}}, {{0xDC, 0x1E}, {0x01, 0x0E}}, {{0xDB, 0x1E}, {0x0E, 0x0E}},
        {{0x20, 0x1E}, {0x01, 0x01}}, {{0x00, 0x1E}, {0x01, 0x01}}, {{0xFF, 0x1E}, {0x01, 0x01}},
        {{'A', 0x4E}, {0x04, 0x04}},   // any other character: its background twice
        {{0xDF, 0x9E}, {0x0E, 0x01}},  // bit 7 is blink without iCE: not the background's
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(shown(c.cell));
        EXPECT_EQ(halvesOf(c.cell, false), c.halves);
    }
    EXPECT_EQ(halvesOf({0xDC, 0x9E}, true), (HalfColours{0x09, 0x0E})) << "with iCE bit 7 is a bright background";
}

TEST(HalfBlockBrush, ChoosesTheGlyphAndAttributeThatShowBothHalves) {
    struct Case {
        const char* what;
        Cell under;
        CellHalf half;
        std::uint8_t colour;
        bool ice;
        Cell expected;
        bool approximated;
    };
    // Without iCE a background can only be 0-7, so a bright half has to be the foreground, and
    // that decides the glyph: 1 painted above E gives the lower half block with 0x1E. With C above
    // E one must yield: E loses its bright bit and becomes 6, giving 0x6C and the approximated
    // flag. With iCE the same pair fits as 0xEC.
    const Case cases[] = {
        {"top of a blank", {' ', 0x07}, CellHalf::Top, 0x04, false, {0xDF, 0x04}, false},
        {"bottom of a blank", {' ', 0x07}, CellHalf::Bottom, 0x04, false, {0xDC, 0x04}, false},
        {"the other half too: a full block", {0xDF, 0x04}, CellHalf::Bottom, 0x04, false, {0xDB, 0x04}, false},
        {"black on both halves: the blank", {0xDF, 0x04}, CellHalf::Top, 0x00, false, PlainBlank, false},
        {"a letter is two halves of its background", {'A', 0x2F}, CellHalf::Top, 0x0E, false, {0xDF, 0x2E}, false},
        {"dark painted under a bright half: the bright one in front",
         {0xDB, 0x0E},
         CellHalf::Top,
         0x01,
         false,
         {0xDC, 0x1E},
         false},
        {"both bright without iCE: the other half darkened",
         {0xDB, 0x0E},
         CellHalf::Top,
         0x0C,
         false,
         {0xDF, 0x6C},
         true},
        {"both bright with iCE", {0xDB, 0x0E}, CellHalf::Top, 0x0C, true, {0xDF, 0xEC}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const HalvesCell painted = halfPainted(c.under, c.half, c.colour, c.ice);
        EXPECT_EQ(shown(painted.cell), shown(c.expected));
        EXPECT_EQ(painted.approximated, c.approximated);
    }
}

}  // namespace
}  // namespace pcs
