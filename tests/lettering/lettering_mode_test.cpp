// The lettering mode through the rig, with fonts made as data: the font list
// and its search, letters drawn at the cursor over what is under them, taken
// back, set in new lines and cut at the edges, one undo step each, in colour,
// pasted, and the calling mode's keys back at the end.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "formats/lettering.h"
#include "graphics/mode_test.h"
#include "lettering/font_list.h"
#include "lettering_test.h"

namespace pcs {
namespace {

using testing::rowWith;
using namespace testing::lettering;

// The labels of F1 to F10 while letters are typed. The third one carries the number of the outline
// style, so it reads "Out 2" once F3 has been pressed.
const std::vector<std::string> TypingLabels = {"Help", "Fonts", "Out 1", "", "", "", "", "", "", "Main"};

// The constructor swaps the shelf before a test opens the list, so the list holds the four made
// fonts in their fixed order. Tall Block comes first and is highlighted at the start, which is why
// a plain "Alt+L Enter" takes it.
struct LetteringModeTest : testing::ModeTest {
    LetteringModeTest() { rig.editor.lettering.shelf = shelfOf(testShelfFonts()); }
    // A row of x from column 1 to 20, to see what letters leave.
    void fillRow(int row) { rig.editor.design.setRow(row, std::string(20, 'x')); }
};

TEST(FontSearch, FindsTheTextInTheFontsNameOrItsFilesAnyCase) {
    std::vector<FoundFont> fonts;
    for (const ShelfFont& font : testShelfFonts()) fonts.push_back(font.found);
    const struct {
        const char* search;
        std::vector<std::size_t> matching;
    } cases[] = {
        {"", {0, 1, 2, 3}}, {"tall", {0}},          {"COLOUR", {1}}, {"paint", {1}},
        {"l", {0, 1, 2}},   {".tdf", {0, 1, 2, 3}}, {"zzz", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.search);
        EXPECT_EQ(matchingFonts(fonts, c.search), c.matching);
    }
}

TEST_F(LetteringModeTest, TheListShowsTheFontsAndTheHighlightedOnesSampleAndTypingSearchesIt) {
    rig.keys("Alt+L");
    EXPECT_NE(rig.row(2).find("Tall Block"), std::string::npos);
    EXPECT_NE(rig.row(2).find("tall.tdf"), std::string::npos);
    EXPECT_NE(rig.row(2).find("block"), std::string::npos);
    EXPECT_NE(rig.row(3).find("Colour Box"), std::string::npos);
    EXPECT_EQ(rig.attribute(2, 2), 0x70) << "the first font is highlighted";
    EXPECT_EQ(rig.row(13).substr(0, 4), " A  ") << "the sample, its small letters missing from the font";
    EXPECT_EQ(rig.row(14).substr(0, 4), "AAA ");
    rig.type("paint");
    EXPECT_NE(rig.row(2).find("Colour Box"), std::string::npos);
    EXPECT_EQ(rig.row(3), testing::BlankRow);
    EXPECT_EQ(rig.row(13).substr(0, 2), "  ") << "the colour font has no A: nothing drawn";
    // Five Backspaces empty the search, so all four fonts are listed again. Three Downs then reach
    // the last, the broken one, from any place in the list, as the highlight stops at the end.
    rig.keys("Backspace Backspace Backspace Backspace Backspace Down Down Down");
    EXPECT_NE(rig.row(13).find("glyph offsets run past the end"), std::string::npos);
    const int bells = rig.platform.bellCount();
    rig.keys("Enter");
    EXPECT_EQ(rig.platform.bellCount(), bells + 1) << "a font that cannot be read is not taken";
    rig.keys("Esc");
    EXPECT_EQ(labels(), testing::MainLabelStrings);
    // The list was only on the display: the design under it is still blank after Esc.
    EXPECT_EQ(rig.designRow(2), testing::BlankRow);
}

// The cases run on from each other: each starts from the highlight and scrolling the one before
// left. Ten fonts show at a time, on rows 2 to 11, and a page is ten fonts. From 1, PgDn goes to
// 11, then 21, then stops at 24. Up twice gives 22 on row 9, because the list does not scroll
// while the highlight is still in sight.
TEST_F(LetteringModeTest, TheHighlightStopsAtTheListsEndsAndStaysInSight) {
    std::vector<ShelfFont> fonts;
    for (int i = 0; i < 25; ++i) {
        LetterFont font = blockFont();
        font.name = "Font " + std::to_string(100 + i);
        font.fileName = "font" + std::to_string(100 + i) + ".tdf";
        fonts.push_back(onShelf(font));
    }
    rig.editor.lettering.shelf = shelfOf(fonts);
    rig.keys("Alt+L");
    const struct {
        const char* keys;
        int highlighted;  // the number in its name, less 100
        int shownOnRow;   // the display row it is shown on
    } cases[] = {
        {"Up", 0, 2},     {"Down", 1, 3},   {"PgDn", 11, 11}, {"PgDn", 21, 11},
        {"PgDn", 24, 11}, {"Down", 24, 11}, {"Up Up", 22, 9}, {"PgUp PgUp PgUp", 0, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        rig.keys(c.keys);
        const std::string name = "Font " + std::to_string(100 + c.highlighted);
        EXPECT_NE(rig.row(c.shownOnRow).find(name), std::string::npos);
        EXPECT_EQ(rig.attribute(c.shownOnRow, 2), 0x70);
    }
}

// Rows 2 and 4 are filled and row 3 is not, so both kinds of background are seen. The H covers
// columns 5 to 7, but its middle cell is transparent in rows 2 and 4 and the x there stays. So
// does the x in column 8, the spacing.
TEST_F(LetteringModeTest, LettersAreDrawnAtTheCursorOverWhatTheirTransparentCellsLeave) {
    fillRow(2);
    fillRow(4);
    placeCursor(2, 5);
    rig.keys("Alt+L Enter");
    EXPECT_EQ(labels(), TypingLabels);
    rig.type("Hi");  // no small i: its capital
    expectRow(2, "xxxxHxHxIxxxxxxxxxxx" + std::string(60, ' '));
    expectRow(3, rowWith(5, "HHH I"));
    expectRow(4, "xxxxHxHxIxxxxxxxxxxx" + std::string(60, ' '));
    expectCursor(2, 11);  // 3 + 1 + 1 wide, and the spacing
    rig.keys("Backspace");
    expectRow(2, "xxxxHxHxxxxxxxxxxxxx" + std::string(60, ' '));
    expectRow(3, rowWith(5, "HHH"));
    expectCursor(2, 9);
    rig.keys("Backspace");
    expectRow(2, std::string(20, 'x') + std::string(60, ' '));
    expectRow(3, testing::BlankRow);
    expectCursor(2, 5);
    const int bells = rig.platform.bellCount();
    // The H moves the cursor from 5 to 9. The q has no glyph in either case, so it rings the bell
    // and leaves the cursor there.
    rig.type("Hq");
    EXPECT_EQ(rig.platform.bellCount(), bells + 1) << "no q, no Q";
    expectCursor(2, 9);
    rig.keys("Esc");
    expectRow(3, rowWith(5, "HHH"));
    EXPECT_EQ(labels(), testing::MainLabelStrings);
}

// The step down is the height of the tallest glyph typed in the line, not the font's height of 3.
// A line of L alone goes from row 1 to 3; "LH" goes from row 3 to 6, as the H has three rows. The
// column goes back to 3, where the line began.
TEST_F(LetteringModeTest, EnterStartsALineUnderTheTallestGlyphOfThisOne) {
    placeCursor(1, 3);
    rig.keys("Alt+L Enter");
    rig.type("L");
    rig.keys("Enter");
    expectCursor(3, 3);  // L is two rows tall
    rig.type("LH");
    rig.keys("Enter");
    expectCursor(6, 3);
    rig.type("I");
    expectRow(1, rowWith(3, "L"));
    expectRow(2, rowWith(3, "LL"));
    expectRow(3, rowWith(3, "L  H H"));
    expectRow(4, rowWith(3, "LL HHH"));
    expectRow(5, rowWith(3, "   H H"));
    expectRow(6, rowWith(3, "I"));
}

TEST_F(LetteringModeTest, AClickOrAnArrowBeginsANewLineWhereTheCursorGoes) {
    placeCursor(1, 1);
    rig.keys("Alt+L");
    rig.press(clickAt(3, 9));  // on the list: no place on the design
    rig.keys("Enter");
    rig.type("I");
    expectRow(1, rowWith(1, "I"));
    rig.press(clickAt(5, 9));
    rig.type("I");
    expectRow(5, rowWith(9, "I"));
    rig.keys("Down Right");  // from (5, 11), after the I and its spacing
    rig.type("I");
    expectRow(6, rowWith(9, "I  I"));
    expectRow(1, rowWith(1, "I"));  // the first line stays
    const int bells = rig.platform.bellCount();
    rig.keys("Backspace Backspace");
    EXPECT_EQ(rig.platform.bellCount(), bells + 1) << "only the line under way is taken back";
    expectRow(6, rowWith(9, "I"));
    expectRow(8, testing::BlankRow);
}

// The first H would need columns 79 to 81 and rows 23 to 25, so only its part inside the 80 by 24
// design is drawn. Column 80 of row 23 is its transparent cell. The second H lies wholly outside,
// and the cursor is held at column 80.
TEST_F(LetteringModeTest, LettersAreCutAtTheDesignsEdgesNeverWrapped) {
    placeCursor(23, 79);
    rig.keys("Alt+L Enter");
    rig.type("HH");
    expectRow(23, rowWith(79, "H "));
    expectRow(24, rowWith(79, "HH"));
    expectRow(1, testing::BlankRow);
    expectCursor(23, 80);
    const int bells = rig.platform.bellCount();
    rig.keys("Enter");
    EXPECT_EQ(rig.platform.bellCount(), bells + 1) << "no room for a line under the bottom edge";
    // Both letters can still be taken back, the one that drew nothing too: the refused Enter has
    // not ended the line.
    rig.keys("Backspace Backspace");
    expectRow(23, testing::BlankRow);
    expectRow(24, testing::BlankRow);
}

TEST_F(LetteringModeTest, EachLetterIsOneUndoStepAndLeavingKeepsTheLetters) {
    fillRow(2);
    placeCursor(1, 1);
    rig.keys("Alt+L Enter");
    rig.type("HI");
    rig.keys("F10");
    EXPECT_EQ(labels(), testing::MainLabelStrings);
    expectRow(1, rowWith(1, "H H I"));
    // Undo works from the main mode, after the lettering has been left. Each step also gives back
    // the x cells its letter covered in row 2, and redo draws over them again.
    rig.keys("Alt+Z");
    expectRow(1, rowWith(1, "H H"));
    expectRow(2, "HHHxxxxxxxxxxxxxxxxx" + std::string(60, ' '));
    rig.keys("Alt+Z");
    expectRow(1, testing::BlankRow);
    expectRow(2, std::string(20, 'x') + std::string(60, ' '));
    rig.keys("Alt+Y Alt+Y");
    expectRow(2, "HHHxIxxxxxxxxxxxxxxx" + std::string(60, ' '));
}

TEST_F(LetteringModeTest, BlockAndOutlineFontsTakeTheCurrentAttributeAndColourFontsKeepTheirOwn) {
    rig.editor.design.currentAttribute = 0x1E;
    placeCursor(1, 1);
    rig.keys("Alt+L Enter");
    rig.type("H");
    EXPECT_EQ(rig.editor.design.cell(1, 1), (Cell{'H', 0x1E}));
    EXPECT_EQ(rig.editor.design.cell(1, 2), (Cell{' ', PlainAttribute})) << "a transparent cell keeps the design's";
    EXPECT_EQ(rig.attribute(2, 2), 0x1E);
    // Enter begins a line at row 4, under the three rows of the H, and F2 then opens the list to
    // change the font. The O is drawn there in its own attribute although the current one is still
    // 0x1E.
    rig.keys("Enter F2");
    rig.type("paint");
    rig.keys("Enter");
    rig.type("O");
    EXPECT_EQ(rig.editor.design.cell(4, 1), (Cell{'O', ColourGlyphAttribute}));
    EXPECT_EQ(rig.attribute(5, 2), ColourGlyphAttribute);
}

// The cells of an outline glyph hold codes, here AB over CD, which outlineCharacter turns into
// characters for a style. Cell (1, 1) therefore checks code A and cell (2, 2) code D, each before
// and after F3.
TEST_F(LetteringModeTest, F3StepsThroughTheOutlineStylesAndDrawsTheLineAgainInTheNext) {
    placeCursor(1, 1);
    rig.keys("Alt+L");
    rig.type("thin");
    rig.keys("Enter");
    rig.type("O");
    EXPECT_EQ(rig.editor.design.cell(1, 1).character, outlineCharacter('A', 0));
    EXPECT_EQ(rig.editor.design.cell(2, 2).character, outlineCharacter('D', 0));
    rig.keys("F3");
    EXPECT_EQ(rig.editor.screen.label(3), "Out 2");
    EXPECT_EQ(rig.editor.design.cell(1, 1).character, outlineCharacter('A', 1));
    EXPECT_EQ(rig.editor.design.cell(2, 2).character, outlineCharacter('D', 1));
    ASSERT_NE(outlineCharacter('A', 0), outlineCharacter('A', 1)) << "the styles differ, or the check says nothing";
    // One undo brings back the first style and not an empty design, so drawing the O and restyling
    // it are separate steps.
    rig.keys("Esc Alt+Z");
    EXPECT_EQ(rig.editor.design.cell(1, 1).character, outlineCharacter('A', 0)) << "the restyle is a step of its own";
}

// The paste over the list leaves the search empty, so Enter takes the first font, Tall Block, and
// not the one "paint" would find. Once typing, a pasted text acts as single letters: Backspace
// takes back only the I.
TEST_F(LetteringModeTest, APasteIsTypedAsLettersAndNeverAnswersTheFontList) {
    placeCursor(1, 1);
    rig.keys("Alt+L");
    rig.paste("paint");
    EXPECT_EQ(rig.editor.lettering.search, "");
    rig.keys("Enter");
    rig.paste("HI");
    expectRow(1, rowWith(1, "H H I"));
    expectCursor(1, 7);
    rig.keys("Backspace");
    expectRow(1, rowWith(1, "H H"));
}

TEST_F(LetteringModeTest, HelpAndTheFontListComeBackToTheLettering) {
    placeCursor(1, 1);
    rig.keys("Alt+L Enter");
    rig.type("H");
    rig.keys("F1");
    EXPECT_NE(rig.row(2).find("<< The Lettering Mode >>"), std::string::npos);
    rig.keys("Space");
    expectRow(1, rowWith(1, "H H"));
    EXPECT_EQ(labels(), TypingLabels);
    rig.keys("F2");
    EXPECT_NE(rig.row(1).find("choose a font"), std::string::npos);
    rig.keys("Enter");  // the font taken last is highlighted again
    rig.type("I");
    expectRow(1, rowWith(1, "H H I"));
}

// A FIGlet font two rows tall whose A joins the next by its equal edges
// (smushing rule 1); every other character a #.
std::string smushingFiglet() {
    // The header gives $ as the hard blank, a height of 2 and no comment lines, so the glyphs
    // follow at once.
    std::string file = "flf2a$ 2 1 8 15 0\n";
    // Glyphs in a FIGlet file are known only by their place, so each character from space to ~
    // must be written, in order, for A to be found. An @ ends a row and @@ the last row of a
    // glyph.
    for (int character = ' '; character <= '~'; ++character) {
        if (character == 'A') file += "|A|@\n|_|@@\n";
        else if (character == ' ') file += "$@\n$@@\n";
        else file += "#@\n#@@\n";
    }
    return file;
}

TEST_F(LetteringModeTest, AFigletFontFromAFolderIsSmushedAndBackspaceGivesTheCellsUnderTheJoinBack) {
    // The stream is a temporary, closed at the end of this statement, so the whole file is on disk
    // before the shelf reads the folder.
    std::ofstream(rig.directory() / "joined.flf") << smushingFiglet();
    rig.editor.lettering.shelf = folderShelf({rig.directory().string()});
    fillRow(1);
    placeCursor(1, 1);
    rig.keys("Alt+L");
    EXPECT_NE(rig.row(2).find("joined"), std::string::npos);
    EXPECT_NE(rig.row(2).find("figlet"), std::string::npos);
    rig.keys("Enter");
    // Each A is three columns wide, but the two share the edge in column 3, so together they take
    // five and the cursor stands at 6.
    rig.type("AA");
    expectRow(1, "|A|A|" + std::string(15, 'x') + std::string(60, ' '));
    expectRow(2, rowWith(1, "|_|_|"));
    expectCursor(1, 6);
    // Columns 4 and 5 get their x back, while the shared edge in column 3 stays, as the first A
    // still needs it.
    rig.keys("Backspace");
    expectRow(1, "|A|" + std::string(17, 'x') + std::string(60, ' '));
    expectRow(2, rowWith(1, "|_|"));
    expectCursor(1, 4);
}

// The labels are noted after F8, since leaving must restore those of the calling mode and not the
// main ones.
TEST_F(LetteringModeTest, AltLInGraphicsModeGivesTheSetsLabelsBack) {
    rig.keys("F8");
    const std::vector<std::string> graphicsLabels = labels();
    rig.keys("Alt+L Enter");
    EXPECT_EQ(labels(), TypingLabels);
    rig.type("I");
    rig.keys("Esc");
    EXPECT_EQ(labels(), graphicsLabels);
    expectRow(1, rowWith(1, "I"));
}

}  // namespace
}  // namespace pcs
