#include "graphics/special_box_menu.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

#include "graphics/mode_test.h"
#include "platform/pc_keys.h"

namespace pcs {
namespace {

using testing::BlankRow;
using testing::repeated;
using testing::rowWith;

// A blank 80-column row with several texts (UTF-8) at their columns.
std::string rowOf(std::initializer_list<std::pair<int, std::string_view>> texts) {
    std::string bytes(80, ' ');
    for (auto [column, text] : texts) {
        std::string cp437 = utf8ToCp437(text);
        bytes.replace(static_cast<std::size_t>(column - 1), cp437.size(), cp437);
    }
    return cp437ToUtf8(bytes);
}

struct SpecialBoxMenuTest : testing::ModeTest {
    std::string boxGlyphs() const {
        const BoxChars& box = rig.editor.graphics.SpecialBoxSet;
        return cp437ToUtf8(box.UL + "," + box.UR + "," + box.LL + "," + box.LR + "," + box.HS + "," + box.VS);
    }
    std::string cellGlyph(int r, int c) const {
        return cp437ToUtf8(std::string(1, static_cast<char>(rig.editor.screen.display().at(r, c).character)));
    }
    bool menuShown() const { return rig.row(3) == rowWith(29, "│Special Box Selection│"); }
    // Alt+Home at the top left, PgDn at the bottom right.
    void drawSpecialBox(int top, int left, int bottom, int right) {
        moveTo(top, left);
        rig.keys("Alt+Home");
        moveTo(bottom, right);
        rig.keys("PgDn");
    }
    void expectMainModeBack() {
        EXPECT_TRUE(rig.editor.screen.labelsShown());
        EXPECT_EQ(labels(), testing::MainLabelStrings);
        EXPECT_TRUE(rig.editor.screen.display().cursorVisible);
        for (int trap = 1; trap <= 22; ++trap) EXPECT_EQ(rig.editor.keyboard.state(trap), TrapState::On) << trap;
    }
};

// Its two screens as they look are screen cases (tests/screens/special_box_menu);
// here their colours and the design kept under them.
TEST_F(SpecialBoxMenuTest, TheMenuIsInTextColoursOverTheDesign) {
    rig.type("design");
    rig.keys("F3");
    for (int r = 1; r <= 25; ++r)
        for (int c = 1; c <= 80; ++c) ASSERT_EQ(rig.attribute(r, c), TextAttribute) << r << "," << c;
    EXPECT_FALSE(rig.editor.screen.labelsShown());
    EXPECT_EQ(rig.designRow(1), rowWith(1, "design"));
}

TEST_F(SpecialBoxMenuTest, AChoiceOfOneToEightTakesThatBoxAtOnce) {
    struct Case {
        const char* keys;
        const char* members;  // UL, UR, LL, LR, HS, VS
    };
    const Case cases[] = {
        {"1", "╔,╗,╚,╝,║,═"},
        {"2", "╒,╕,╘,╛,═,│"},
        {"5", "░,░,░,░,░,░"},
        {"8", "┼,┼,┼,┼,─,│"},
        {"x", "┼,┼,┼,┼,─,│"},  // X keeps the box chosen before
        {"0 Esc F1 Enter Left X", "┼,┼,┼,┼,─,│"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        rig.keys("F3");
        rig.keys(c.keys);
        EXPECT_EQ(boxGlyphs(), c.members);
        EXPECT_FALSE(menuShown());
        expectMainModeBack();
    }
}

TEST_F(SpecialBoxMenuTest, KeysThatAreNoChoiceLeaveTheMenuWaiting) {
    rig.keys("F3 0 Esc F1 Enter Down a");
    EXPECT_TRUE(menuShown());
    EXPECT_EQ(boxGlyphs(), ",,,,,");
    EXPECT_FALSE(rig.editor.screen.labelsShown());
    rig.keys("F3");  // its label "AltBox" ends in the x of a way out
    EXPECT_FALSE(menuShown());
    EXPECT_EQ(boxGlyphs(), ",,,,,");
    for (int r = 1; r <= 24; ++r) EXPECT_EQ(rig.designRow(r), BlankRow);
}

TEST_F(SpecialBoxMenuTest, AFunctionKeyLeavesAtItsXAndTheRestOfItsLabelIsTyped) {
    struct Case {
        const char* key;
        const char* typed;
    };
    const Case cases[] = {{"F5", "ing"}, {"F10", "it"}};
    int row = 3;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        moveTo(row, 5);
        rig.keys(std::string("F3 ") + c.key);
        EXPECT_FALSE(menuShown());
        expectRow(row, rowWith(5, c.typed));
        expectMainModeBack();
        ++row;
    }
}

TEST_F(SpecialBoxMenuTest, TheMenuLeavesTheDesignTheCursorAndAPendingMarkAlone) {
    rig.type("keep me");
    moveTo(5, 10);
    rig.keys("Alt+Home");
    moveTo(8, 20);
    showCursor(rig.editor);
    rig.keys("F3 2");
    expectRow(1, rowWith(1, "keep me"));
    for (int r = 2; r <= 24; ++r) expectRow(r, BlankRow);
    expectCursor(8, 20);
    expectMainModeBack();
    rig.keys("PgDn");  // the mark set before the menu, with the box chosen in it
    expectRow(5, rowWith(10, "╒" + repeated("═", 9) + "╕"));
    expectRow(6, rowOf({{10, "│"}, {20, "│"}}));
    expectRow(7, rowOf({{10, "│"}, {20, "│"}}));
    expectRow(8, rowWith(10, "╘" + repeated("═", 9) + "╛"));
}

TEST_F(SpecialBoxMenuTest, ASpecialBoxAfterEachWayOut) {
    rig.keys("F3 1");
    drawSpecialBox(2, 2, 4, 6);
    expectRow(2, rowWith(2, "╔║║║╗"));  // "║" along the top and bottom, "═" down the sides
    expectRow(3, rowOf({{2, "═"}, {6, "═"}}));
    expectRow(4, rowWith(2, "╚║║║╝"));
    rig.keys("F3 x");
    drawSpecialBox(6, 2, 7, 4);
    expectRow(6, rowWith(2, "╔║╗"));
    expectRow(7, rowWith(2, "╚║╝"));
    rig.keys("F3 9 Z Enter A Enter Enter B Enter O Enter D Enter");
    expectMainModeBack();
    drawSpecialBox(10, 2, 12, 5);
    expectRow(10, rowWith(2, "┌──┴"));
    expectRow(11, rowOf({{2, "╧"}, {5, "╧"}}));
    expectRow(12, rowWith(2, "┴──┬"));
}

TEST_F(SpecialBoxMenuTest, EachPositionShowsTheLastKeyAndEnterStoresIt) {
    rig.keys("F3 9 A");
    EXPECT_EQ(cellGlyph(13, 47), "┴");
    rig.keys("B");
    EXPECT_EQ(cellGlyph(13, 47), "┬");
    rig.keys("Enter Down Enter");  // an arrow is an extended key: first code 0
    EXPECT_EQ(cellGlyph(14, 47), "Ç");
    rig.keys("Esc Enter");
    EXPECT_EQ(cellGlyph(15, 47), "¢");
    rig.type("═");  // a character entered by its code stands for itself
    rig.keys("Enter");
    rig.keys("F1 Enter");               // a function key gives the letters of its label, the last one decides
    EXPECT_EQ(cellGlyph(17, 47), "≡");  // p, 112 + 128
    rig.keys("Enter");                  // HS repeats the character of VS
    EXPECT_EQ(boxGlyphs(), "┬,Ç,¢,═,≡,≡");
    expectMainModeBack();
    for (int r = 1; r <= 24; ++r) expectRow(r, BlankRow);
}

TEST_F(SpecialBoxMenuTest, EnterAloneRepeatsTheLastCharacterEvenAcrossVisits) {
    rig.keys("F3 9 Enter Enter Enter Enter Enter Enter");
    EXPECT_EQ(boxGlyphs(), ",,,,,");  // nothing entered since the start: all empty
    drawSpecialBox(3, 3, 6, 9);
    for (int r = 1; r <= 24; ++r) expectRow(r, BlankRow);
    EXPECT_EQ(rig.editor.boxes.PendingBoxType, 0);
    rig.keys("F3 9 Z Enter Enter Enter Enter Enter Enter");
    EXPECT_EQ(boxGlyphs(), "┌,┌,┌,┌,┌,┌");
    rig.keys("F3 9 Enter Enter Enter Enter Enter Enter");  // a later visit starts from "┌"
    EXPECT_EQ(boxGlyphs(), "┌,┌,┌,┌,┌,┌");
    rig.keys("F9 F3 9 Enter Enter Enter Enter Enter Enter");  // F9 does not reset it either
    EXPECT_EQ(boxGlyphs(), "┌,┌,┌,┌,┌,┌");
}

}  // namespace
}  // namespace pcs
