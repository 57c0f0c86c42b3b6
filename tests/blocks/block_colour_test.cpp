// The block commands carry attributes with characters: what they copy, move
// and mirror keeps its colours, what they blank, fill or paint takes the
// current attribute; the marked block is shown with its colours swapped, and looks
// different from the unmarked cells in every attribute.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "blocks/block_view.h"
#include "platform/terminal/renderer.h"
#include "support/colour_cells.h"
#include "support/editor_rig.h"
#include "support/vterm_screen.h"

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
    static_assert(markedAttribute(0x07, false) == 0x70 && markedAttribute(0x1E, false) == 0x69 &&
                  markedAttribute(0xC2, false) == 0xA4);
    EditorRig rig;
    setUp(rig);
    const Display& display = rig.editor.screen.display();
    EXPECT_EQ(display.at(5, 1), (Cell{'a', markedAttribute(0x1E, false)}));
    EXPECT_EQ(display.at(6, 1), (Cell{'d', markedAttribute(0x07, false)}));
    EXPECT_EQ(display.at(5, 3), (Cell{'c', 0x4F})) << "outside the block";
    EXPECT_EQ(rig.editor.design.cell(5, 1), (Cell{'a', 0x1E})) << "on the display only";
}

// The display as a terminal shows it: each cell's glyph, colours and blink.
void showOnATerminal(const Display& display, testing::VtermScreen& terminal) {
    TerminalRenderer renderer;
    std::string bytes;
    renderer.render(display, FrameKind::Full, bytes);
    terminal.feed(bytes);
}

// Every attribute, as ▒ (its ink and paper both seen), marked: on a terminal
// the ink and the paper of each cell differ from the unmarked cell's, blink
// stays blink, and the ink still differs from the paper.
TEST(BlockColour, AMarkedCellLooksDifferentInEveryAttribute) {
    for (bool ice : {false, true}) {
        SCOPED_TRACE(ice ? "iCE colours" : "blink");
        EditorRig rig;
        if (ice) rig.keys("Alt+i");
        for (int attribute = 0; attribute < 256; ++attribute) {
            const std::vector<Cell> shade = {{0xB1, static_cast<std::uint8_t>(attribute)}};
            rig.editor.design.storeCells(1 + attribute / 16, 1 + attribute % 16, shade);
        }
        redraw(rig.editor);
        testing::VtermScreen unmarked(ScreenRows, ScreenColumns), marked(ScreenRows, ScreenColumns);
        showOnATerminal(rig.editor.screen.display(), unmarked);
        rig.keys("Alt+B");
        for (int step = 0; step < 15; ++step) rig.keys("Down Right");
        showOnATerminal(rig.editor.screen.display(), marked);
        for (int attribute = 0; attribute < 256; ++attribute) {
            SCOPED_TRACE(attribute);
            const int row = 1 + attribute / 16, col = 1 + attribute % 16;
            const testing::VtermCell before = unmarked.cell(row, col), after = marked.cell(row, col);
            ASSERT_EQ(after.glyph, "▒");
            EXPECT_NE(after.foreground, before.foreground) << "the ink";
            EXPECT_NE(after.background, before.background) << "the paper";
            EXPECT_NE(after.foreground, after.background) << "the shade still shows";
            EXPECT_EQ(after.blink, before.blink);
        }
    }
}

}  // namespace
}  // namespace pcs
