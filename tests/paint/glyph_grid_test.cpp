// The glyph grid (Alt+G in paint mode) through the rig: its keys, clicks and
// window, the brush it leaves, its label line and help, and the choice kept in
// sight for the smallest terminal.
#include "paint/glyph_grid.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "blocks/block_test.h"

namespace pcs {
namespace {

constexpr int GridTop = 3;          // the row of column digits
constexpr int FirstGlyphRow = 4;    // glyphs 00h-0Fh
constexpr int FirstGlyphCell = 17;  // the first cell (a mark) of glyph 00h
constexpr int NameRow = FirstGlyphRow + 17;

// Entry i is the label of key F(i + 1), while screen.label() counts from 1, so label(10) is the
// last entry here.
const std::vector<std::string> GridLabels = {"Help", "Take", "", "", "", "", "", "", "", "Back"};

// A glyph takes three cells: a mark, the glyph itself and a mark. The result is the left mark's
// column, so callers add 1 for the glyph and 2 for the right mark: 41h has the low digit 1, which
// gives column 20, and its glyph is in column 21.
int glyphColumn(int glyph) { return FirstGlyphCell + (glyph & 15) * 3; }
// The high digit picks the row: 41h is on row 4 + 4 = 8, and FFh on row 19, the last.
int glyphRow(int glyph) { return FirstGlyphRow + (glyph >> 4); }

// Looks for the frame's corner on the title row and for the grid's key line under the name row.
// Both must be there, so a window that merely has a corner in that place does not count.
bool gridShownOn(const testing::EditorRig& rig) {
    return rig.cells(GridTop - 1, FirstGlyphCell - 3, 1) == "╔" &&
           rig.row(NameRow + 1).find("PgUp PgDn  Enter  Esc  F1") != std::string::npos;
}

struct GlyphGridTest : testing::ModeTest {
    bool gridShown() const { return gridShownOn(rig); }
    const PaintState& paint() const { return rig.editor.paint; }
};

TEST(GlyphGrid, KeysMoveTheChoiceAndEnterTakesItForTheCharacterBrush) {
    struct Case {
        const char* name;
        const char* keys;  // after Alt+G with 41h ('A') chosen
        std::uint8_t brushCharacter;
        Brush brush;
    };
    // The codes form a 16 by 16 table that wraps at its edges. End Right goes 41h, 4Fh, 50h; Home
    // and four Ups lead to 00h, from where Left gives FFh; PgUp Up goes 01h, F1h. A typed z puts
    // the choice on 7Ah, so Right gives 7Bh, which is {.
    const Case cases[] = {
        {"Right: the next code", "Right Enter", 'B', Brush::Character},
        {"Left: the previous code", "Left Enter", '@', Brush::Character},
        {"Down: the one below", "Down Enter", 'Q', Brush::Character},
        {"Up: the one above", "Up Enter", '1', Brush::Character},
        {"Right at a row's end goes on to the next row", "End Right Enter", 0x50, Brush::Character},
        {"Left from 00h wraps to FFh", "Home Up Up Up Up Left Enter", 0xFF, Brush::Character},
        {"Up from the top row wraps to the bottom", "PgUp Up Enter", 0xF1, Brush::Character},
        {"Down from the bottom row wraps to the top", "PgDn Down Enter", 0x01, Brush::Character},
        {"Home and End: the row's ends", "Home Enter", 0x40, Brush::Character},
        {"PgUp and PgDn: the column's ends", "PgDn Enter", 0xF1, Brush::Character},
        {"a typed character moves the choice to it", "z Right Enter", '{', Brush::Character},
        {"a typed blank is a glyph too", "Space Enter", ' ', Brush::Character},
        {"Tab, Backspace and F3 do nothing", "Tab Backspace F3 Enter", 'A', Brush::Character},
        {"F2 takes as Enter does", "Right F2", 'B', Brush::Character},
        {"Esc keeps the old character and brush", "Right Esc", 'A', Brush::Shade},
        {"F10 keeps them too", "Right F10", 'A', Brush::Shade},
        {"the help page and back", "F1 Space Right Enter", 'B', Brush::Character},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh editor for each case, since the brush, character and design left by one would
        // change what the next starts from.
        testing::EditorRig rig;
        rig.editor.paint.character = 'A';
        rig.keys("Alt+D F3 Space Alt+G");  // the shade brush put down: ░ at the pen
        ASSERT_TRUE(gridShownOn(rig));
        EXPECT_FALSE(rig.editor.paint.brushDown) << "opening the grid lifts the brush";
        EXPECT_EQ(rig.editor.screen.label(2), "Take");
        EXPECT_EQ(rig.editor.screen.label(10), "Back");
        rig.keys(c.keys);
        EXPECT_FALSE(gridShownOn(rig));
        EXPECT_EQ(rig.editor.paint.character, c.brushCharacter);
        EXPECT_EQ(rig.editor.paint.brush, c.brush);
        EXPECT_EQ(rig.editor.screen.label(6), "Fill") << "paint mode's labels are back";
        EXPECT_EQ(rig.designRow(1), testing::rowWith(1, "░")) << "no key reached the design";
        rig.keys("Space");  // a new stroke, with the brush the grid left
        // The cell holds ░ (B0h) from the first stroke. The character brush replaces it with its
        // character, while the shade brush, kept by Esc and F10, darkens it one step to ▒ (B1h).
        EXPECT_EQ(rig.editor.design.cell(1, 1).character, c.brush == Brush::Character ? c.brushCharacter : 0xB1);
    }
}

TEST_F(GlyphGridTest, TheCharacterTakenIsWhatTheBrushPaints) {
    placeCursor(2, 2);
    rig.editor.design.currentAttribute = 0x1E;
    // Home then PgUp reaches 00h whatever the choice was, so three Rights make 03h without relying
    // on the starting character. The stroke then covers columns 2 to 4.
    rig.keys("Alt+D Alt+G Home PgUp Right Right Right Enter Space Right Right Space");  // 03h: ♥
    EXPECT_EQ(labels()[3], "\u2193Char\u2194");
    for (int col = 2; col <= 4; ++col) {
        EXPECT_EQ(rig.editor.design.cell(2, col).character, 0x03);
        EXPECT_EQ(rig.editor.design.cell(2, col).attribute, 0x1E);
    }
    rig.keys("Alt+G");
    EXPECT_NE(rig.row(NameRow).find("♥  03h  3"), std::string::npos) << "the grid opens on the brush's character";
}

TEST_F(GlyphGridTest, EveryGlyphHasItsCellAndTheChoiceIsMarkedInvertedAndNamed) {
    rig.editor.paint.character = 0xB2;
    rig.keys("Alt+D Alt+G");
    const std::uint8_t page = rig.attribute(glyphRow(0), glyphColumn(0) + 1);
    for (int glyph = 0; glyph < 256; ++glyph) {
        SCOPED_TRACE(glyph);
        const int row = glyphRow(glyph), column = glyphColumn(glyph);
        // Compared by code and not as text, because 00h, 20h and FFh all look blank.
        EXPECT_EQ(rig.editor.screen.display().at(row, column + 1).character, glyph);
        const bool chosen = glyph == 0xB2;
        EXPECT_EQ(rig.cells(row, column, 1), chosen ? "►" : " ");
        EXPECT_EQ(rig.cells(row, column + 2, 1), chosen ? "◄" : " ");
        // Inverted means that the two halves of the attribute change places: 1Fh would become F1h.
        EXPECT_EQ(rig.attribute(row, column + 1), chosen ? ((page & 0x0F) << 4 | page >> 4) : page);
    }
    EXPECT_EQ(rig.cells(GridTop, glyphColumn(0xA) + 1, 1), "A") << "the column digits";
    EXPECT_EQ(rig.cells(glyphRow(0xB0), FirstGlyphCell - 2, 1), "B") << "the row digits";
    EXPECT_NE(rig.row(NameRow).find("▓  B2h  178"), std::string::npos);
    EXPECT_NE(rig.row(GridTop - 1).find("[▓  B2h  178]"), std::string::npos) << "in the title too";
    // B2h goes down through C2h, D2h, E2h and F2h, wraps to 02h and ends on 12h, which is 18 in
    // decimal.
    rig.keys("Down Down Down Down Down Down");  // 12h
    EXPECT_NE(rig.row(NameRow).find("↕  12h  18"), std::string::npos);
}

TEST_F(GlyphGridTest, AClickOnAGlyphTakesItAndElsewhereDoesNothing) {
    rig.keys("Alt+D F2 Alt+G");
    rig.press(clickAt(1, 1));                                // outside the window
    rig.press(clickAt(GridTop, glyphColumn(5) + 1));         // a column digit
    rig.press(clickAt(NameRow, 40));                         // below the glyphs
    rig.press(clickAt(glyphRow(0x30), FirstGlyphCell - 2));  // a row digit
    ASSERT_TRUE(gridShown());
    EXPECT_EQ(paint().brush, Brush::HalfBlock);
    // The marks belong to the glyph's click area: C4h is on row 16 with its left mark in column 29
    // and its right one in column 31.
    rig.press(clickAt(glyphRow(0xC4), glyphColumn(0xC4) + 2));  // on ─'s right mark
    EXPECT_FALSE(gridShown());
    EXPECT_EQ(paint().character, 0xC4);
    EXPECT_EQ(paint().brush, Brush::Character);
    EXPECT_EQ(rig.cursor(), std::make_pair(1, 1)) << "the clicks were the grid's";
    EXPECT_EQ(rig.designRow(1), std::string(80, ' '));
}

TEST_F(GlyphGridTest, TheLabelLineIsTheGridsAndAClickOnALabelActsAsItsKey) {
    // Right moves the choice from DBh to DCh before the help opens. The Space that closes the help
    // must not reach the grid as a typed blank, or the later Take would give 20h instead of DCh.
    rig.keys("Alt+D Alt+G Right");
    rig.press(clickAt(LabelRow, 2));  // "1Help"
    EXPECT_NE(rig.row(4).find("<< The Glyph Grid >>"), std::string::npos) << rig.row(4);
    rig.keys("Space");
    ASSERT_TRUE(gridShown());
    EXPECT_EQ(labels(), GridLabels) << "the help page gave the grid's labels back";
    rig.press(clickAt(LabelRow, 10));  // "2Take"
    EXPECT_FALSE(gridShown());
    EXPECT_EQ(paint().character, 0xDC);  // the one after the full block the brush starts with
}

TEST_F(GlyphGridTest, APasteIsRefusedAndEndsNothing) {
    rig.keys("Alt+D F2 Alt+G");
    const int bells = rig.platform.bellCount();
    // Taken as typed keys, the letters would move the choice and the return would take it and
    // close the grid. The whole paste is refused with a single bell.
    rig.paste("ab\r");
    EXPECT_TRUE(gridShown());
    EXPECT_EQ(rig.platform.bellCount(), bells + 1);
    rig.keys("Esc");
    EXPECT_EQ(paint().brush, Brush::HalfBlock);
    EXPECT_EQ(rig.designRow(1), std::string(80, ' '));
}

// The smallest terminal shows 40 columns by 12 rows around the choice.
TEST_F(GlyphGridTest, TheChoiceAndARowThatNamesItFitTheSmallestView) {
    // The four corners of the grid, and the two codes either side of its middle: 7Fh on row 11 and
    // 80h on row 12.
    for (const int glyph : {0x00, 0x0F, 0x7F, 0x80, 0xF0, 0xFF}) {
        SCOPED_TRACE(glyph);
        rig.editor.paint.character = static_cast<std::uint8_t>(glyph);
        rig.keys("Alt+D Alt+G");
        const Display& shown = rig.editor.screen.display();
        EXPECT_LE(shown.choiceTop, glyphRow(glyph));
        EXPECT_GE(shown.choiceBottom, glyphRow(glyph));
        EXPECT_LE(shown.choiceLeft, glyphColumn(glyph));
        EXPECT_GE(shown.choiceRight, glyphColumn(glyph) + 2);
        // Rows 2 to 21, from title to name, are 20 rows and only 12 fit, so the span holds one or
        // the other. Starting at the title it can reach row 13, ending at the name it can begin at
        // row 10.
        EXPECT_TRUE(shown.choiceTop == GridTop - 1 || shown.choiceBottom == NameRow) << "the title or the name row";
        EXPECT_LE(shown.choiceBottom - shown.choiceTop + 1, FewestViewRows);
        EXPECT_LE(shown.choiceRight - shown.choiceLeft + 1, FewestViewColumns);
        rig.keys("Esc F10");
    }
}

// A shape is open in the brush's grid: changing to the character brush drops it,
// a new character for the character brush keeps it.
TEST(GlyphGrid, ANewCharacterDropsAShapeOfAnotherBrushAndKeepsOneOfItsOwn) {
    struct Case {
        const char* name;
        const char* keys;
        std::string row1;
    };
    // In the grid cases the first Enter takes the glyph and the second goes to the shape. If the
    // brush changed, that Enter finds no shape and row 1 stays blank; if not, columns 1 to 3 are
    // drawn with the new character, here DBh plus one, ▄.
    const Case cases[] = {
        {"typed, from the half-block brush", "F2 F7 Right Right x Enter", ""},
        {"from the grid, from the half-block brush", "F2 F7 Right Right Alt+G Enter Enter", ""},
        {"typed, with the character brush", "F4 F7 Right Right x Enter", "xxx"},
        {"from the grid, with the character brush", "F4 F7 Right Right Alt+G Right Enter Enter", "▄▄▄"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::EditorRig rig;
        rig.keys(std::string("Alt+D ") + c.keys);
        EXPECT_EQ(rig.designRow(1), testing::rowWith(1, c.row1));
        EXPECT_EQ(rig.designRow(2), std::string(80, ' '));
        EXPECT_FALSE(rig.editor.paint.openShape);
    }
}

}  // namespace
}  // namespace pcs
