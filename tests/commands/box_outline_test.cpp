/*
 * Checks boxOutline, which turns two corners into a list of cells, each with the box part that
 * belongs there, and the two fixed character sets that give those parts their glyphs. The lists
 * are compared whole, so their order is fixed too: the top row from left to right, the bottom row,
 * then the left side downwards and the right side.
 */
#include "commands/box_outline.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/cp437.h"

namespace pcs {
namespace {

constexpr BoxPart UL = BoxPart::UpperLeft, UR = BoxPart::UpperRight, LL = BoxPart::LowerLeft, LR = BoxPart::LowerRight,
                  HS = BoxPart::HorizontalSide, VS = BoxPart::VerticalSide;

TEST(BoxOutline, CellsInWritingOrder) {
    struct Case {
        const char* name;
        int top, left, bottom, right;
        std::vector<OutlineCell> expected;
    };
    // clang-format off
    const Case cases[] = {
        {"2 x 2: the four corners only", 3, 3, 4, 4, {{3, 3, UL}, {3, 4, UR}, {4, 3, LL}, {4, 4, LR}}},
        {"two rows high: edges, no sides",
         3, 3, 4, 6,
         {{3, 3, UL}, {3, 4, HS}, {3, 5, HS}, {3, 6, UR}, {4, 3, LL}, {4, 4, HS}, {4, 5, HS}, {4, 6, LR}}},
        {"two columns wide: corners, then the left side, then the right",
         1, 79, 4, 80,
         {{1, 79, UL}, {1, 80, UR}, {4, 79, LL}, {4, 80, LR}, {2, 79, VS}, {3, 79, VS}, {2, 80, VS}, {3, 80, VS}}},
        {"3 x 3",
         5, 10, 7, 12,
         {{5, 10, UL}, {5, 11, HS}, {5, 12, UR}, {7, 10, LL}, {7, 11, HS}, {7, 12, LR}, {6, 10, VS}, {6, 12, VS}}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(boxOutline(c.top, c.left, c.bottom, c.right), c.expected);
    }
}

TEST(BoxOutline, TheWholeScreenTouchesEachBorderCellOnce) {
    std::vector<OutlineCell> cells = boxOutline(1, 1, 24, 80);
    std::set<std::pair<int, int>> distinct;
    for (const OutlineCell& cell : cells) {
        distinct.insert({cell.row, cell.column});
        bool onBorder = cell.row == 1 || cell.row == 24 || cell.column == 1 || cell.column == 80;
        EXPECT_TRUE(onBorder) << cell.row << "," << cell.column;
    }
    // Two full rows of 80 make 160 cells and the 22 rows between them add two sides each, 44, so
    // 204 in all. The corners are counted with the rows.
    EXPECT_EQ(cells.size(), 2u * 80 + 2u * 22);
    // The set drops a repeated position, so equal sizes mean no cell is listed twice.
    EXPECT_EQ(distinct.size(), cells.size());
}

TEST(BoxOutline, FixedSetsHaveTheLineGlyphs) {
    auto glyphs = [](const BoxChars& set) {
        std::string text;
        // The parts are taken in the order of the expected strings below: four corners, then
        // horizontal, then vertical.
        for (BoxPart part : {UL, UR, LL, LR, HS, VS}) text += cp437ToUtf8(boxMember(set, part));
        return text;
    };
    EXPECT_EQ(glyphs(singleBoxChars()), "┌┐└┘─│");
    EXPECT_EQ(glyphs(doubleBoxChars()), "╔╗╚╝═║");
}

}  // namespace
}  // namespace pcs
