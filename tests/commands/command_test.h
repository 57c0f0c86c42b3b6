// A fixture for commands driven through the rig: put the cursor somewhere, press
// keys, then check rows on the display and in the design together.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "design_text.h"
#include "support/editor_rig.h"

namespace pcs::testing {

struct CommandTest : ::testing::Test {
    EditorRig rig;

    void moveTo(int row, int col) {
        rig.editor.design.CursorRow = row;
        rig.editor.design.CursorCol = col;
    }
    // The design row reads `expected` and the display shows the same.
    void expectRow(int r, const std::string& expected) {
        SCOPED_TRACE("row " + std::to_string(r));
        EXPECT_EQ(rig.designRow(r), expected);
        EXPECT_EQ(rig.row(r), expected);
    }
    // The edit cursor and the visible one are both on this cell.
    void expectCursor(int row, int col) {
        EXPECT_EQ(rig.cursor(), std::make_pair(row, col));
        EXPECT_EQ(rig.editor.screen.display().cursorRow, row);
        EXPECT_EQ(rig.editor.screen.display().cursorCol, col);
    }
};

}  // namespace pcs::testing
