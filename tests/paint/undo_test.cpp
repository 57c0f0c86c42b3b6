// Every tool of paint mode, with each brush where it matters, mirrored and by
// the mouse: one Alt+Z gives the canvas back cell for cell, Alt+Y the painting.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "support/editor_rig.h"

namespace pcs {
namespace {

using testing::EditorRig;

std::vector<Cell> canvasOf(const EditorRig& rig) {
    const Design& d = rig.editor.design;
    std::vector<Cell> cells;
    for (int row = 1; row <= d.rows(); ++row)
        for (int column = 1; column <= d.columns(); ++column) cells.push_back(d.cell(row, column));
    return cells;
}

// Something of every kind under the tools: a box, letters in colour, half-blocks.
void drawUnderlay(Design& d) {
    d.storeText(3, 3, "\xDA\xC4\xC4\xC4\xBF");
    d.storeText(4, 3, "\xB3   \xB3");
    d.storeText(5, 3, "\xC0\xC4\xC4\xC4\xD9");
    d.storeCells(6, 6, std::array{Cell{'P', 0x1E}, Cell{0xDF, 0x4A}, Cell{0xDC, 0x2C}, Cell{0xB1, 0x05}});
    d.currentAttribute = 0x3C;
    d.CursorRow = 4;
    d.CursorCol = 4;
}

struct UndoCase {
    const char* name;
    const char* keys;  // after Alt+D, the pen at (4, 4) inside the box
    std::vector<KeyPress> pointer = {};
};

TEST(PaintUndo, OneAltZGivesTheCanvasBackAfterEveryToolAndAltYPaintsItAgain) {
    const std::vector<UndoCase> cases = {
        {"character stroke", "F4 Space Right Right Down Down Space"},
        {"half-block stroke", "F2 Space Down Down Down Right Right Space"},
        {"shade stroke over the underlay", "F3 Space Down Down Right Right Space"},
        {"colour stroke, both parts", "F5 Tab Tab Space Down Down Right Space"},
        {"character Backspace on a letter", "Down Down Right Right F4 Backspace"},
        {"half-block Backspace on a half", "Down Down Right Right Right F2 Backspace"},
        {"shade Backspace on a shade", "Down Down Right Right Right Right Right F3 Backspace"},
        {"colour Backspace on a colour", "Down Down Right Right Right Right F5 Tab Tab Backspace"},
        {"Backspace inside a stroke", "F4 Space Right Right Backspace Down Space"},
        {"character fill inside the box", "F4 F6"},
        {"half-block fill", "F2 F6"},
        {"shade fill", "F3 Down Down Down F6"},
        {"colour fill", "F5 Tab Tab F6"},
        {"line", "F7 Down Down Down Right Right Right Right Enter"},
        {"half-block line", "F2 F7 Down Down Down Right Right Right Enter"},
        {"rectangle", "F8 Down Down Right Right Right Right Enter"},
        {"filled rectangle", "F8 F8 Down Down Right Right Right Right Enter"},
        {"ellipse", "F9 Down Down Down Right Right Right Right Right Enter"},
        {"filled half-block ellipse", "F2 F9 F9 Down Down Down Right Right Right Right Enter"},
        {"mirrored stroke, two copies", "Alt+M F4 Space Right Right Down Space"},
        {"mirrored half-block stroke, four copies", "Alt+M Alt+M F2 Space Down Right Right Space"},
        {"mirrored rectangle, four copies", "Alt+M Alt+M F8 Down Down Right Right Enter"},
        {"mirrored fill, two copies", "Alt+M F4 F6"},
        {"drag", "", {clickAt(8, 2), clickAt(8, 9, true), clickAt(11, 12, true)}},
        {"half-block drag, mirrored", "Alt+M F2", {clickAt(9, 30), clickAt(12, 36, true)}},
    };
    for (const UndoCase& c : cases) {
        SCOPED_TRACE(c.name);
        EditorRig rig;
        drawUnderlay(rig.editor.design);
        rig.keys("Alt+D");
        const std::vector<Cell> before = canvasOf(rig);
        rig.keys(c.keys);
        if (!c.pointer.empty()) rig.press(c.pointer);
        rig.keys("Left");  // a key after the tool ends a drag's stroke
        const std::vector<Cell> painted = canvasOf(rig);
        if (painted == before) {
            ADD_FAILURE() << "the tool painted nothing";
            continue;
        }
        rig.keys("Alt+Z");
        EXPECT_EQ(canvasOf(rig), before);
        rig.keys("Alt+Y");
        EXPECT_EQ(canvasOf(rig), painted);
    }
}

// A cell whose two halves one fill paints is one change of the step, so that
// the history's cap of cells holds as large a fill in halves as in cells.
TEST(PaintUndo, AFillKeepsOneChangeForEachCellItChanges) {
    for (const char* mirror : {"", "Alt+M Alt+M"}) {
        SCOPED_TRACE(*mirror ? "four copies" : "no mirror");
        for (const char* brush : {"F2", "F3", "F4"}) {
            SCOPED_TRACE(brush);
            EditorRig rig;
            rig.keys(std::string("Alt+D ") + mirror);
            const std::size_t before = rig.editor.design.history.storedCells();
            rig.keys(std::string(brush) + " F6");
            EXPECT_EQ(rig.editor.design.history.storedCells() - before, std::size_t{80} * 24);
        }
    }
}

}  // namespace
}  // namespace pcs
