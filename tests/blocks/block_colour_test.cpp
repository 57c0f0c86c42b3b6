// The block commands carry attributes with characters: what they copy, move
// and mirror keeps its colours, what they blank, fill or paint takes the
// current attribute; the marked block is shown with its colours swapped.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "blocks/block_view.h"
#include "support/colour_cells.h"
#include "support/editor_rig.h"

namespace pcs {
namespace {

using testing::EditorRig;
using testing::ExpectedCell;

constexpr std::uint8_t Current = testing::CurrentColour;

struct BlockColourCase {
    const char* keys;
    std::vector<ExpectedCell> cells;
};

// Before each case: the colour rows (support/colour_cells.h), the block from
// (5, 1) to (6, 2).
const BlockColourCase BlockColourCases[] = {
    {"e", {{5, 1, ' ', Current}, {5, 2, ' ', Current}, {6, 1, ' ', Current}, {5, 3, 'c', 0x4F}}},
    {"k", {{5, 1, ' ', Current}, {6, 2, ' ', Current}, {5, 3, 'c', 0x4F}}},
    {"f #", {{5, 1, '#', Current}, {6, 2, '#', Current}, {5, 3, 'c', 0x4F}}},
    {"a", {{5, 1, 'a', Current}, {5, 2, 'b', Current}, {6, 1, 'd', Current}, {6, 2, ' ', Current}, {5, 3, 'c', 0x4F}}},
    {"x", {{5, 1, 'b', 0x2C}, {5, 2, 'a', 0x1E}, {6, 1, ' ', 0x07}, {6, 2, 'd', 0x07}}},
    {"y", {{5, 1, 'd', 0x07}, {6, 1, 'a', 0x1E}, {6, 2, 'b', 0x2C}}},
    {"m Right Right Enter",
     {{5, 1, ' ', Current},
      {6, 2, ' ', Current},
      {5, 3, 'a', 0x1E},
      {5, 4, 'b', 0x2C},
      {6, 3, 'd', 0x07},
      {5, 5, ' ', 0x07}}},
    {"c Down Down Down Alt+P Enter Esc", {{9, 2, 'a', 0x1E}, {9, 3, 'b', 0x2C}, {10, 2, 'd', 0x07}, {5, 1, 'a', 0x1E}}},
};

// The colour rows, and the block marked from (5, 1) to (6, 2).
void setUp(EditorRig& rig) {
    testing::storeColourRows(rig, 1);
    rig.keys("Alt+B Right Down");
}

TEST(BlockColour, EachCommandCarriesAttributesWithCharacters) {
    for (const BlockColourCase& c : BlockColourCases) {
        SCOPED_TRACE(c.keys);
        EditorRig rig;
        setUp(rig);
        rig.keys(c.keys);
        testing::expectCells(rig, c.cells);
    }
}

TEST(BlockColour, TheMarkedBlockShowsItsCellsWithTheirColoursSwapped) {
    static_assert(reversedAttribute(0x07) == 0x70 && reversedAttribute(0x1E) == 0x69 &&
                  reversedAttribute(0xC2) == 0xA4);
    EditorRig rig;
    setUp(rig);
    const Display& display = rig.editor.screen.display();
    EXPECT_EQ(display.at(5, 1), (Cell{'a', reversedAttribute(0x1E)}));
    EXPECT_EQ(display.at(6, 1), (Cell{'d', reversedAttribute(0x07)}));
    EXPECT_EQ(display.at(5, 3), (Cell{'c', 0x4F})) << "outside the block";
    EXPECT_EQ(rig.editor.design.cell(5, 1), (Cell{'a', 0x1E})) << "on the display only";
}

}  // namespace
}  // namespace pcs
