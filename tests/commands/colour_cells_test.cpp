// What each command writes in colour: a character in the current attribute, a
// blank in it, and cells that move taking their attributes along.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/colour_cells.h"
#include "support/editor_rig.h"

namespace pcs {
namespace {

using testing::EditorRig;
using testing::ExpectedCell;

constexpr std::uint8_t Current = testing::CurrentColour;

// A case may press several keys, separated by spaces, to walk the cursor or enter a mode first.
// Each expected cell gives row, column, character and attribute.
struct ColourCase {
    const char* name;
    const char* keys;
    std::vector<ExpectedCell> cells;
};

// Before each case: row 5 holds a, b, c in three colours from column 1 and row 6
// "d" in 07h; the cursor is on (5, 2), the current attribute Current.
const ColourCase ColourCases[] = {
    {"typed character", "x", {{5, 2, 'x', Current}, {5, 3, 'c', 0x4F}}},
    {"Backspace", "Backspace", {{5, 1, ' ', Current}, {5, 2, 'b', 0x2C}}},
    {"erase right", "Ctrl+S", {{5, 2, 'b', 0x2C}, {5, 3, ' ', Current}}},
    {"erase up", "Ctrl+W", {{4, 2, ' ', Current}}},
    {"Ins", "Ins", {{5, 1, 'a', 0x1E}, {5, 2, ' ', Current}, {5, 3, 'b', 0x2C}, {5, 4, 'c', 0x4F}}},
    {"Del", "Del", {{5, 2, 'c', 0x4F}, {5, 3, ' ', 0x07}, {5, 80, ' ', Current}}},
    {"row insert", "Alt+Ins", {{5, 1, ' ', Current}, {5, 80, ' ', Current}, {6, 3, 'c', 0x4F}, {7, 1, 'd', 0x07}}},
    {"row delete", "Alt+Del", {{5, 1, 'd', 0x07}, {5, 2, ' ', 0x07}, {24, 1, ' ', Current}}},
    {"centre the row", "Ctrl+C", {{5, 1, ' ', Current}, {5, 39, 'a', 0x1E}, {5, 40, 'b', 0x2C}, {5, 41, 'c', 0x4F}}},
    {"centre down", "Alt+V", {{5, 1, ' ', Current}, {13, 1, 'a', 0x1E}, {14, 1, 'd', 0x07}, {14, 2, ' ', 0x07}}},
    {"single box", "Home Down Down Right Right PgDn", {{5, 2, '\xDA', Current}, {7, 4, '\xD9', Current}}},
    {"junction", "F5 x", {{5, 2, '\xC5', Current}}},
    {"graphics character", "F8 F1", {{5, 2, '\xDA', Current}}},
    {"pen line", "F6 F3 Right Right", {{5, 2, '\xC4', Current}, {5, 3, '\xC4', Current}}},
};

TEST(ColourCells, EachCommandWritesTheCurrentAttributeAndMovesAttributesWithCharacters) {
    for (const ColourCase& c : ColourCases) {
        SCOPED_TRACE(c.name);
        // Each case needs its own rig, because the commands leave changed cells, a moved cursor or
        // a mode such as line draw behind.
        EditorRig rig;
        // This must come before the keys: the expected cells build on the rows, colours and cursor
        // position it sets up.
        testing::storeColourRows(rig, 2);
        rig.keys(c.keys);
        testing::expectCells(rig, c.cells);
    }
}

TEST(ColourCells, F9GivesTheBlankPlainDesign) {
    EditorRig rig;
    Design& d = rig.editor.design;
    // Typing in 1Fh puts coloured cells into the design, so F9 has colour, text and a changed
    // state to clear away.
    d.currentAttribute = 0x1F;
    rig.type("hello");
    d.setIceColours(true);
    rig.keys("F9");
    EXPECT_EQ(d.currentAttribute, PlainAttribute);
    EXPECT_FALSE(d.iceColours());
    EXPECT_FALSE(d.hasColour());
    // The blank design counts as unchanged, although the typing before F9 had changed it.
    EXPECT_FALSE(d.changedSinceSave);
    EXPECT_EQ(rig.editor.screen.display().at(1, 1), (Cell{' ', PlainAttribute}));
    // Row 25 lies below the 24 design rows, so it can only be checked on the display.
    EXPECT_EQ(rig.editor.screen.display().at(25, 80), (Cell{' ', PlainAttribute})) << "no attribute mark";
}

TEST(ColourCells, TheIceSettingIsAStepOfItsOwn) {
    EditorRig rig;
    Design& d = rig.editor.design;
    rig.type("a");
    // Closes the step that holds the typed a. The ice setting then forms a step of its own, and
    // Alt+z can take it back while the a stays.
    d.stepBoundary();
    d.setIceColours(true);
    d.stepBoundary();
    EXPECT_TRUE(d.changedSinceSave);
    // Alt+z goes one step back and Alt+y one forward again.
    rig.keys("Alt+z");
    EXPECT_FALSE(d.iceColours());
    EXPECT_EQ(d.row(1)[0], 'a') << "the typed key is a step before it";
    // The display has its own copy of the setting, which must follow the design both on undo and
    // on redo.
    EXPECT_FALSE(rig.editor.screen.display().iceColours);
    rig.keys("Alt+y");
    EXPECT_TRUE(d.iceColours());
    EXPECT_TRUE(rig.editor.screen.display().iceColours);
}

}  // namespace
}  // namespace pcs
