// Paint mode through the rig: in and out of it from the main and graphics
// modes, the label line, freehand strokes and their undo, each brush's paint
// and blank, the typed character, the colour keys.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "blocks/block_test.h"

namespace pcs {
namespace {

using testing::rowWith;
using testing::block::times;

// The label line on entering paint mode, with the character brush current and lifted. The ↓ says
// that Space will put the brush down and turns to ↑ while it is down; the ↔ belongs to Alt+M.
// Entry i is the label of F(i + 1).
const std::vector<std::string> PaintLabelsCharacterUp = {
    "Help", "Half", "Shade", "\u2193Char\u2194", "Colour", "Fill", "Line", "Rect", "Ellip", "Back"};

struct PaintModeTest : testing::ModeTest {
    Cell designCell(int row, int col) const { return rig.editor.design.cell(row, col); }
    void expectCells(int row, int col, const std::vector<Cell>& cells) const {
        for (std::size_t i = 0; i < cells.size(); ++i) {
            SCOPED_TRACE("column " + std::to_string(col + static_cast<int>(i)));
            const Cell cell = designCell(row, col + static_cast<int>(i));
            EXPECT_EQ(cell.character, cells[i].character);
            EXPECT_EQ(cell.attribute, cells[i].attribute);
        }
    }
};

TEST_F(PaintModeTest, AltDEntersFromTheMainAndGraphicsModesAndF10OrEscGoesBack) {
    struct Case {
        const char* enter;
        const char* leave;
    };
    for (const Case& c : {Case{"", "F10"}, Case{"", "Esc"}, Case{"F8", "F10"}, Case{"F8", "Esc"}}) {
        SCOPED_TRACE(std::string(c.enter) + " Alt+D " + c.leave);
        rig.keys(c.enter);
        const std::vector<std::string> before = labels();
        rig.keys("Alt+D");
        EXPECT_EQ(labels(), PaintLabelsCharacterUp);
        rig.keys(c.leave);
        EXPECT_EQ(labels(), before);
        // Leaving paint mode leads back to the graphics mode it was entered from, so one more Esc
        // is needed before the main labels are checked and the next case begins.
        if (std::string(c.enter) == "F8") rig.keys("Esc");
        EXPECT_EQ(labels(), testing::MainLabelStrings);
    }
}

TEST_F(PaintModeTest, TheLabelLineSaysWhatSpaceAndAltMWillDoToTheCurrentBrush) {
    rig.keys("Alt+D F3");
    EXPECT_EQ(labels()[2], "\u2193Shad\u2194");
    EXPECT_EQ(labels()[3], "Char");
    rig.keys("Space");
    EXPECT_EQ(labels()[2], "\u2191Shad\u2194");
    rig.keys("F2");  // a new brush lifts the old one
    EXPECT_EQ(labels()[1], "\u2193Half\u2194");
    EXPECT_EQ(labels()[2], "Shade");
}

TEST_F(PaintModeTest, AStrokeFromSpaceToSpaceIsOneUndoStep) {
    placeCursor(2, 2);
    rig.keys("Alt+D Space Right Right Down Space Right");
    expectRow(2, rowWith(2, "███"));
    expectRow(3, rowWith(4, "█"));
    EXPECT_EQ(designCell(3, 5).character, ' ') << "the lifted brush paints nothing";
    // It goes on at (3, 5), right beside the first stroke's last cell, so undo has to go by
    // strokes and cannot go by which cells are joined.
    rig.keys("Space Right Space");  // a second stroke
    expectRow(3, rowWith(4, "███"));
    rig.keys("Alt+Z");
    expectRow(3, rowWith(4, "█"));
    rig.keys("Alt+Z");
    expectRow(2, rowWith(1, ""));
    expectRow(3, rowWith(1, ""));
    rig.keys("Alt+Y");
    expectRow(2, rowWith(2, "███"));
    expectRow(3, rowWith(4, "█"));
}

TEST_F(PaintModeTest, UndoWhileTheBrushIsDownLiftsItAndTakesBackTheStroke) {
    placeCursor(2, 2);
    rig.keys("Alt+D Space Right Alt+Z Right");
    expectRow(2, rowWith(1, ""));
    EXPECT_EQ(labels()[3], "\u2193Char\u2194");
}

TEST_F(PaintModeTest, ATypedCharacterBecomesTheCharacterBrushsAndSelectsIt) {
    placeCursor(1, 1);
    // F5 comes first so that the x has to change the brush from colour to character as well as set
    // the character.
    rig.keys("Alt+D F5 x Space Right Space");
    expectRow(1, rowWith(1, "xx"));
    EXPECT_EQ(labels()[3], "\u2193Char\u2194");
    // Backspace blanks the cell under the pen, (1, 2), without stepping back first, so the x in
    // (1, 1) stays.
    rig.keys("Backspace");
    expectCells(1, 1, {{'x', 0x07}, {' ', 0x07}});
}

TEST_F(PaintModeTest, TheColourBrushPaintsItsPartAndBackspaceThe07hAttribute) {
    rig.editor.design.storeText(1, 1, "abc");
    rig.editor.design.currentAttribute = 0x4E;
    placeCursor(1, 1);
    // 4Eh is yellow (E) on red (4). Tab goes from both parts to the foreground, then to the
    // background, then to both again. So a takes 4Eh, b takes the E over its old background 0, and
    // c takes the 4 under its old foreground 7.
    rig.keys("Alt+D F5 Space Space Right Tab Space Space Right Tab Space Space");  // both, then fore, then back
    expectCells(1, 1, {{'a', 0x4E}, {'b', 0x0E}, {'c', 0x47}});
    rig.keys("Tab Backspace");  // both parts of 07h
    expectCells(1, 3, {{'c', 0x07}});
    // On 4Eh the foreground of 07h replaces the E with 7 and leaves the red background, which
    // gives 47h.
    rig.keys("Left Left Tab Backspace");  // the foreground of 07h
    expectCells(1, 1, {{'a', 0x47}});
}

TEST_F(PaintModeTest, TheShadeBrushStepsACellOnceAStrokeAndBackspaceLightens) {
    placeCursor(1, 1);
    // A cell passed again within one stroke is not stepped again, so (1, 1) ends as ░ and not ▒.
    rig.keys("Alt+D F3 Space Right Left Space");  // (1, 1) passed twice in one stroke
    expectRow(1, rowWith(1, "░░"));
    // Two strokes on the spot, each put down and lifted, take (1, 1) from ░ through ▒ to ▓; the
    // two Backspaces lead back the same way.
    rig.keys("Space Space Space Space");
    expectRow(1, rowWith(1, "▓░"));
    rig.keys("Backspace Backspace");
    expectRow(1, rowWith(1, "░░"));
}

TEST_F(PaintModeTest, AltUTakesTheColourAndWithTheCharacterBrushTheCharacter) {
    rig.editor.design.storeCells(1, 1, std::array{Cell{'#', 0x1A}});
    placeCursor(1, 1);
    rig.keys("Alt+D F5 Alt+U Right Space Space");
    expectCells(1, 2, {{' ', 0x1A}});
    rig.keys("F4 Left Alt+U Right Right Space Space");
    expectCells(1, 3, {{'#', 0x1A}});
}

TEST_F(PaintModeTest, ThePenStopsAtTheCanvasEdges) {
    placeCursor(1, 1);
    rig.keys("Alt+D Up Left");
    expectCursor(1, 1);
    // These are more steps than the canvas has, 80 columns by 24 rows, so the pen must stop in the
    // far corner and not wrap.
    rig.keys(times("Right", 90) + times("Down", 30));
    expectCursor(24, 80);
}

TEST_F(PaintModeTest, APasteInPaintModePaintsNothing) {
    placeCursor(1, 1);
    rig.keys("Alt+D");
    // As typed keys the letters would become the brush's character, and the blank would put the
    // brush down and paint.
    rig.paste("xyz ");
    rig.keys("Esc");
    expectRow(1, rowWith(1, ""));
}

TEST_F(PaintModeTest, TheHalfUnderThePenShowsInverseOnTheDisplayOnly) {
    rig.editor.design.storeCells(1, 1, std::array{Cell{0xDF, 0x14}});  // ▀ red on blue
    placeCursor(1, 1);
    rig.keys("Alt+D F2");
    EXPECT_EQ(rig.cells(1, 1, 1), "▀");
    // The colour under the pen has its four bits turned: red 4 shows as Bh, and blue 1 as Eh. For
    // the bottom half the glyph changes to ▄ so that Eh can be the foreground; as a background it
    // would set the attribute's blink bit.
    EXPECT_EQ(rig.attribute(1, 1), 0x1B) << "the top's red shown as light cyan";
    rig.keys("Down");
    EXPECT_EQ(rig.cells(1, 1, 1), "▄");
    EXPECT_EQ(rig.attribute(1, 1), 0x4E) << "the bottom's blue shown as yellow, in front";
    expectCells(1, 1, {{0xDF, 0x14}});
    expectCursor(1, 1);
    rig.keys("Down");
    EXPECT_EQ(rig.cells(1, 1, 1), "▀");
    EXPECT_EQ(rig.attribute(1, 1), 0x14) << "the pen gone, the cell as it is";
}

TEST_F(PaintModeTest, TheHalfBlockBrushRingsOnceAStrokeWhereAColourGivesWay) {
    for (int column = 1; column <= 3; ++column) rig.editor.design.storeCells(1, column, std::array{Cell{0xDB, 0x0E}});
    rig.editor.design.currentAttribute = 0x0C;
    placeCursor(1, 1);
    const int bellsBefore = rig.platform.bellCount();
    rig.keys("Alt+D F2 Space Right Right Space");
    // Without iCE colours a background has eight colours, so light red (C) above yellow (E) cannot
    // both stay bright. The half not painted drops by 8 to 6, which gives ▀ in 6Ch. All three
    // cells give way, but in one stroke, so one bell rings.
    expectCells(1, 1, {{0xDF, 0x6C}, {0xDF, 0x6C}, {0xDF, 0x6C}});
    EXPECT_EQ(rig.platform.bellCount() - bellsBefore, 1);
    rig.keys("Alt+U");
    EXPECT_EQ(rig.editor.design.currentAttribute, 0x0C);
    rig.keys("Down Alt+U");
    EXPECT_EQ(rig.editor.design.currentAttribute, 0x06) << "the bottom half's colour, as the foreground";
}

TEST_F(PaintModeTest, EachFillAndShapeIsOneUndoStepAndEscDropsAShape) {
    placeCursor(2, 2);
    rig.keys("Alt+D F8 Down Down Right Right Enter");
    expectRow(2, rowWith(2, "███"));
    expectRow(3, rowWith(2, "█ █"));
    rig.keys("Up Left F6");  // the inside
    expectRow(3, rowWith(2, "███"));
    rig.keys("Alt+Z");
    expectRow(3, rowWith(2, "█ █"));
    rig.keys("Alt+Z");
    expectRow(2, rowWith(1, ""));
    rig.keys("F7 Right Right Right Esc");
    EXPECT_EQ(labels()[9], "Back") << "Esc only dropped the line";
    expectRow(3, rowWith(1, ""));
    // The dropped line left no undo step and did not cut off the redo, so the rectangle and its
    // fill both come back.
    rig.keys("Alt+Y Alt+Y");
    expectRow(3, rowWith(2, "███"));
}

TEST_F(PaintModeTest, AnOpenShapeShowsOnTheDisplayOnlyAndItsKeySwitchesItsForm) {
    placeCursor(1, 1);
    rig.keys("Alt+D F9");
    // The label names the form the next F9 will give: Filled while the outline shows, and Outln
    // once it is filled.
    EXPECT_EQ(labels()[8], "Filled");
    rig.keys("Right Right Down Down");
    EXPECT_EQ(rig.cells(2, 1, 3), "█ █");
    EXPECT_EQ(rig.designRow(2), rowWith(1, ""));
    rig.keys("F9");
    EXPECT_EQ(labels()[8], "Outln");
    EXPECT_EQ(rig.cells(2, 1, 3), "███");
    rig.keys("Esc");
    EXPECT_EQ(rig.cells(2, 1, 3), "   ");
}

TEST_F(PaintModeTest, AHalfBlockFillStopsAtOtherColoursAndCharacters) {
    Design& d = rig.editor.design;
    d.storeCells(1, 1, std::array{Cell{0xDF, 0x04}, Cell{'x', 0x00}, Cell{' ', 0x00}});  // red top, black bottom
    rig.editor.design.currentAttribute = 0x02;
    placeCursor(1, 1);
    // The fill spreads by halves of the same colour. It does not cross the x, though that is black
    // on black, and reaches (1, 3) by way of row 2. The first cell keeps its red top and ends as a
    // green ▄ on red, 42h.
    rig.keys("Alt+D F2 Down F6 F4");  // the black bottom half: the black blanks beyond the x
    expectCells(1, 1, {{0xDC, 0x42}, {'x', 0x00}, {0xDB, 0x02}});
    expectCells(2, 1, {{0xDB, 0x02}});
}

TEST_F(PaintModeTest, ADragPaintsEveryCellItPassesJoinedAndIsOneUndoStep) {
    rig.keys("Alt+D");
    rig.press(std::array{clickAt(2, 2), clickAt(2, 6, true), clickAt(4, 8, true)});  // reports far apart
    expectRow(2, rowWith(2, "█████"));
    expectRow(3, rowWith(7, "█"));
    expectRow(4, rowWith(8, "█"));
    expectCursor(4, 8);
    // No release is reported after the drag; a press that is not a drag starts a new stroke by
    // itself.
    rig.press(clickAt(6, 1));  // a second stroke
    rig.keys("Alt+Z");
    expectRow(6, rowWith(1, ""));
    expectRow(2, rowWith(2, "█████"));
    rig.keys("Alt+Z");
    expectRow(2, rowWith(1, ""));
    expectRow(3, rowWith(1, ""));
}

TEST_F(PaintModeTest, WithTheHalfBlockBrushAClickPaintsTheWholeCellAndALabelClickIsItsKey) {
    rig.editor.design.currentAttribute = 0x04;
    rig.keys("Alt+D F2");
    rig.press(clickAt(3, 3));
    expectCells(3, 3, {{0xDB, 0x04}});
    rig.keys("Up");                    // the black half above it
    rig.press(clickAt(LabelRow, 44));  // F6's label
    expectCells(1, 1, {{0xDB, 0x04}});
    rig.press(clickAt(LabelRow, 76));  // F10's
    EXPECT_EQ(labels(), testing::MainLabelStrings);
}

TEST_F(PaintModeTest, TheRightButtonPaintsTheBrushsBlankAsTheLeftPaints) {
    rig.keys("Alt+D");
    // The left drag paints columns 2 to 6 and the right one blanks 3 to 5. They are two strokes,
    // so the Alt+Z below takes back the blanking alone.
    rig.press(std::array{clickAt(2, 2), clickAt(2, 6, true), releaseAt(2, 6)});
    const KeyPress right = withButton(clickAt(2, 3), PointerButton::Right);
    rig.press(std::array{right, withButton(clickAt(2, 5, true), PointerButton::Right),
                         releaseAt(2, 5, PointerButton::Right)});
    expectCells(2, 1, {{' ', 0x07}, {0xDB, 0x07}, {' ', 0x07}, {' ', 0x07}, {' ', 0x07}, {0xDB, 0x07}});
    rig.keys("Alt+Z");
    expectRow(2, rowWith(2, "█████"));
    // The half-block brush's blank, both halves of the cell: as Backspace gives on each.
    rig.editor.design.currentAttribute = 0x04;
    rig.keys("F2");
    rig.press(std::array{clickAt(4, 4), clickAt(4, 6), releaseAt(4, 6)});
    rig.press(std::array{withButton(clickAt(4, 4), PointerButton::Right), releaseAt(4, 4, PointerButton::Right)});
    placeCursor(4, 6);
    // Starting on the top half keeps both Backspaces in cell (4, 6); from the bottom half Down
    // would go on to row 5.
    rig.editor.paint.penHalf = CellHalf::Top;
    rig.keys("Backspace Down Backspace");
    EXPECT_EQ(designCell(4, 4), designCell(4, 6));
    // Without this check the two cells would also pass as equal if neither had been blanked.
    EXPECT_NE(designCell(4, 4).character, 0xDB);
}

TEST_F(PaintModeTest, WithAShapeOpenThePressPlacesItTheDragShowsItAndTheReleaseDrawsIt) {
    rig.keys("Alt+D F8");
    rig.press(std::array{clickAt(2, 2), clickAt(3, 4, true), clickAt(4, 6, true)});
    EXPECT_EQ(rig.cells(2, 2, 5), "█████") << "shown as it is moved";
    EXPECT_EQ(rig.cells(3, 2, 5), "█   █");
    EXPECT_EQ(rig.designRow(3), rowWith(1, "")) << "on the display only";
    rig.press(releaseAt(4, 6));
    for (int row : {2, 4}) expectRow(row, rowWith(2, "█████"));
    expectRow(3, rowWith(2, "█   █"));
    EXPECT_EQ(labels()[9], "Back") << "the shape is closed";
    rig.keys("Enter Alt+Z");  // Enter has no shape to end; one undo step takes the rectangle back
    for (int row : {2, 3, 4}) expectRow(row, rowWith(1, ""));
    // A key-opened line, then a press: it starts at the pointer; released off the display it ends where the drag was.
    placeCursor(10, 10);
    rig.keys("F7");
    rig.press(std::array{clickAt(6, 2), clickAt(6, 5, true), releaseAt(0, 0)});
    expectRow(6, rowWith(2, "████"));
    expectRow(10, rowWith(1, ""));
    // A press without a shape open paints, as ever.
    rig.press(std::array{clickAt(8, 8), releaseAt(8, 8)});
    expectRow(8, rowWith(8, "█"));
}

TEST_F(PaintModeTest, WherePressesSayTheHalfTheHalfBlockBrushPaintsThatHalf) {
    rig.editor.design.currentAttribute = 0x04;
    rig.keys("Alt+D F2");
    EXPECT_TRUE(rig.platform.pointerHalvesWanted());
    const KeyPress top = onHalf(clickAt(3, 3), PointerHalf::Top);
    // From the top of (3, 6) to the bottom of (4, 6) the pen goes by halves and paints the two
    // between, so both cells end as full blocks. The release names no half, and the pen stays on
    // the bottom one.
    rig.press(std::array{top, onHalf(clickAt(3, 6, true), PointerHalf::Top),
                         onHalf(clickAt(4, 6, true), PointerHalf::Bottom), releaseAt(4, 6)});
    expectCells(3, 3, {{0xDF, 0x04}, {0xDF, 0x04}, {0xDF, 0x04}, {0xDB, 0x04}});  // joined down by halves
    expectCells(4, 6, {{0xDB, 0x04}});
    EXPECT_EQ(rig.editor.paint.penHalf, CellHalf::Bottom);
    rig.keys("Alt+Z");
    expectCells(3, 3, {{' ', 0x07}});
    // A line between two bottom halves.
    rig.keys("F7");
    rig.press(std::array{onHalf(clickAt(6, 2), PointerHalf::Bottom), onHalf(releaseAt(6, 4), PointerHalf::Bottom)});
    expectCells(6, 1, {{' ', 0x07}, {0xDC, 0x04}, {0xDC, 0x04}, {0xDC, 0x04}, {' ', 0x07}});
    rig.keys("F10");
    EXPECT_FALSE(rig.platform.pointerHalvesWanted()) << "only in paint mode";
}

}  // namespace
}  // namespace pcs
