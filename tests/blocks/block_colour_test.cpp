// The block commands carry attributes with characters: what they copy, move
// and mirror keeps its colours, what they blank, fill or paint takes the
// current attribute; the marked block is shown with its colours swapped.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "blocks/block_view.h"
#include "support/editor_rig.h"

namespace pcs {
namespace {

using testing::EditorRig;

constexpr std::uint8_t Current = 0x5A;  // light green on magenta

struct ExpectedCell {
    int row, column;
    char character;
    std::uint8_t attribute;
};

struct BlockColourCase {
    const char* keys;
    std::vector<ExpectedCell> cells;
};

// Before each case: row 5 holds a, b, c in three colours from column 1, row 6
// "d" in 07h; the block is (5, 1) to (6, 2); the current attribute is Current.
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

void setUp(EditorRig& rig) {
    Design& d = rig.editor.design;
    const std::vector<Cell> row5 = {{'a', 0x1E}, {'b', 0x2C}, {'c', 0x4F}};
    d.storeCells(5, 1, row5);
    d.storeText(6, 1, "d");
    d.currentAttribute = Current;
    d.CursorRow = 5;
    d.CursorCol = 1;
    redraw(rig.editor);
    rig.keys("Alt+B Right Down");
}

TEST(BlockColour, EachCommandCarriesAttributesWithCharacters) {
    for (const BlockColourCase& c : BlockColourCases) {
        SCOPED_TRACE(c.keys);
        EditorRig rig;
        setUp(rig);
        rig.keys(c.keys);
        for (const ExpectedCell& e : c.cells) {
            SCOPED_TRACE("row " + std::to_string(e.row) + " col " + std::to_string(e.column));
            const Cell expected{static_cast<std::uint8_t>(e.character), e.attribute};
            EXPECT_EQ(rig.editor.design.cell(e.row, e.column), expected);
            EXPECT_EQ(rig.editor.screen.display().at(e.row, e.column), expected) << "shown as stored";
        }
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
