// A small design in colour to run commands on, and cells checked with their
// attributes, in the design and on the display alike.
#pragma once

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "support/editor_rig.h"

namespace pcs::testing {

inline constexpr std::uint8_t CurrentColour = 0x5A;  // light green on magenta

// Row 5 holds a, b, c in 1Eh, 2Ch and 4Fh from column 1, row 6 "d" in 07h; the
// current attribute is CurrentColour and the cursor on (5, column).
inline void storeColourRows(EditorRig& rig, int column) {
    Design& d = rig.editor.design;
    const std::vector<Cell> row5 = {{'a', 0x1E}, {'b', 0x2C}, {'c', 0x4F}};
    d.storeCells(5, 1, row5);
    d.storeText(6, 1, "d");
    d.currentAttribute = CurrentColour;
    d.CursorRow = 5;
    d.CursorCol = column;
    redraw(rig.editor);
}

struct ExpectedCell {
    int row, column;
    char character;
    std::uint8_t attribute;
};

inline void expectCells(const EditorRig& rig, std::span<const ExpectedCell> cells) {
    for (const ExpectedCell& e : cells) {
        SCOPED_TRACE("row " + std::to_string(e.row) + " col " + std::to_string(e.column));
        const Cell expected{static_cast<std::uint8_t>(e.character), e.attribute};
        EXPECT_EQ(rig.editor.design.cell(e.row, e.column), expected);
        EXPECT_EQ(rig.editor.screen.display().at(e.row, e.column), expected) << "shown as stored";
    }
}

}  // namespace pcs::testing
