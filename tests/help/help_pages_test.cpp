#include "help/help_pages.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "model/key_bindings.h"
#include "platform/cp437.h"
#include "support/editor_rig.h"

namespace pcs {
namespace {

using testing::EditorRig;

constexpr std::uint8_t HelpAttribute = 0x1E;

std::string blanks(int count) { return std::string(static_cast<std::size_t>(count), ' '); }

// Each row of the design is one letter, so that what is left of it shows.
std::string designLetterRow(int r) { return std::string(80, static_cast<char>('a' + (r - 1) % 26)); }

struct HelpPagesTest : ::testing::Test {
    EditorRig rig;

    void SetUp() override {
        for (int r = 1; r <= 24; ++r) rig.editor.design.setRow(r, designLetterRow(r));
        rig.editor.design.CursorRow = 7;
        rig.editor.design.CursorCol = 33;
        rig.keys("F7");
    }

    std::array<TrapState, TrapCount> trapStates() const {
        std::array<TrapState, TrapCount> states{};
        for (int trap = 1; trap <= TrapCount; ++trap) states[trap - 1] = rig.editor.keyboard.state(trap);
        return states;
    }
    std::array<std::string, LabelCount> labels() const {
        std::array<std::string, LabelCount> texts;
        for (int key = 1; key <= LabelCount; ++key) texts[key - 1] = rig.editor.screen.label(key);
        return texts;
    }
    // The blue box of a page: every cell yellow on blue, but for the extra line
    // written over it; the cells beside it not.
    void expectBlueBox(int top, int left, int bottom, int right, int extraRow = 0, int extraLength = 0,
                       int extraColumn = 0) const {
        for (int r = top; r <= bottom; ++r)
            for (int c = left; c <= right; ++c) {
                if (r == extraRow && c >= extraColumn && c < extraColumn + extraLength) continue;
                ASSERT_EQ(rig.attribute(r, c), HelpAttribute) << r << "," << c;
            }
        if (left > 1) {
            EXPECT_NE(rig.attribute(top, left - 1), HelpAttribute);
        }
        if (right < 80) {
            EXPECT_NE(rig.attribute(top, right + 1), HelpAttribute);
        }
        if (bottom < 24) {
            EXPECT_NE(rig.attribute(bottom + 1, left), HelpAttribute);
        }
    }
    // A framed line of a page: the frame glyph at both ends, as the page draws it.
    void expectFramed(int row, int left, int right, std::string_view leftGlyph, std::string_view rightGlyph) const {
        EXPECT_EQ(rig.cells(row, left, 1), leftGlyph) << "row " << row;
        EXPECT_EQ(rig.cells(row, right, 1), rightGlyph) << "row " << row;
    }
    void expectDesignBack() const {
        for (int r = 1; r <= 24; ++r) ASSERT_EQ(rig.row(r), designLetterRow(r)) << r;
        EXPECT_EQ(rig.cursor(), std::make_pair(7, 33));
        const Display& d = rig.editor.screen.display();
        EXPECT_TRUE(d.cursorVisible);
        EXPECT_EQ(std::make_pair(d.cursorRow, d.cursorCol), std::make_pair(7, 33));
    }
};

// The pages' text as it looks is in the screen cases (tests/screens/help); here
// their colours, frames, the design around them and the traps.
TEST_F(HelpPagesTest, MainHelpShowsTwoPagesAndReturnsToTheMainMode) {
    rig.editor.keyboard.enableTrap(23);  // left on by an earlier mode: it stays on
    const auto traps = trapStates();
    const auto labelTexts = labels();
    const std::string labelRow = rig.row(25);

    rig.keys("F1");
    expectBlueBox(1, 4, 22, 78);
    for (int r = 1; r <= 20; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(rig.cells(r, 1, 3), designLetterRow(r).substr(0, 3));  // the design still shows outside
        EXPECT_EQ(rig.cells(r, 79, 2), designLetterRow(r).substr(0, 2));
    }
    expectFramed(1, 4, 78, "╔", "╗");
    for (int r = 4; r <= 19; ++r) expectFramed(r, 4, 78, r == 14 ? "╟" : "║", "║");
    expectFramed(20, 4, 78, "╚", "╝");
    EXPECT_EQ(rig.cells(22, 4, 75), blanks(20) + "╚═════════════════════════════════╝ Arrows pan the view");
    EXPECT_EQ(rig.row(23), designLetterRow(23));
    EXPECT_EQ(rig.row(24), designLetterRow(24));
    EXPECT_EQ(rig.row(25), labelRow);
    EXPECT_FALSE(rig.editor.screen.display().cursorVisible);
    for (int trap = 1; trap <= TrapCount; ++trap) EXPECT_EQ(rig.editor.keyboard.state(trap), TrapState::Off) << trap;

    rig.keys("Right");  // ends the page; does not move the cursor
    expectBlueBox(1, 11, 22, 73);
    for (int r = 1; r <= 24; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(rig.cells(r, 1, 10), blanks(10));  // a cleared screen around the box
        EXPECT_EQ(rig.cells(r, 74, 7), blanks(7));
    }
    for (int r = 2; r <= 20; ++r) {
        const bool divider = r == 3 || r == 9 || r == 17;
        expectFramed(r, 11, 73, divider ? "╟" : "║", divider ? "╢" : "║");
    }
    EXPECT_EQ(rig.row(25), labelRow);

    rig.keys("a");  // ends the help; types nothing
    expectDesignBack();
    EXPECT_EQ(trapStates(), traps);
    EXPECT_EQ(labels(), labelTexts);
    EXPECT_EQ(rig.row(25), labelRow);
    rig.keys("Right x");  // the main mode goes on with its keys
    EXPECT_EQ(rig.designRow(7).substr(33, 1), "x");
}

TEST_F(HelpPagesTest, AnyKeyEndsAPageAndDoesNothingElse) {
    for (const char* key : {"Enter", "Esc", "Down", "F2", "F9", "Alt+Del", "Space", "Tab"}) {
        SCOPED_TRACE(key);
        rig.keys("F1");
        rig.keys(key);
        EXPECT_EQ(rig.cells(2, 11, 1), "║") << "page 2 is up";
        rig.keys(key);
        expectDesignBack();
    }
}

TEST_F(HelpPagesTest, KeysAlreadyTypedEndThePagesAtOnce) {
    rig.keys("F1 Space Space");
    expectDesignBack();
}

// Stands in for a mode's commands: counts how often each one ran.
std::array<int, TrapCount + 1> commandRuns{};
template <int Trap>
void countRun(Editor&) {
    ++commandRuns[Trap];
}

struct ModeHelpCase {
    const char* name;
    void (*help)(Editor&);
    bool overDesign;  // drawn over the design rather than a cleared screen
    int boxTop, boxLeft, boxBottom, boxRight;
    int framedTop, framedBottom, framedLeft, framedRight;  // page rows whose ends are both frame glyphs
    int extraRow, extraColumn;
    const char* extraLine;
};

struct ModeHelpTest : HelpPagesTest, ::testing::WithParamInterface<ModeHelpCase> {
    // A mode like the file menu (traps 1-4, 10) or line draw (1-5, 10-14, user keys 15-25).
    void installMode(std::span<const KeyBinding> table) {
        for (int trap = 1; trap <= TrapCount; ++trap) rig.editor.keyboard.disableTrap(trap);
        installKeyBindings(rig.editor, table);
    }
};

constexpr std::array<KeyBinding, 7> ModeKeys = {{
    {.trap = 1, .label = "Help"},
    {.trap = 2, .label = "Save", .command = countRun<2>},
    {.trap = 3, .label = "Load", .command = countRun<3>},
    {.trap = 4, .label = "Dir", .command = countRun<4>},
    {.trap = 10, .label = "Main", .command = countRun<10>},
    {.trap = 13, .command = countRun<13>},                                  // Right
    {.trap = 20, .key = {ShiftFlag::Ctrl, 0x2E}, .command = countRun<20>},  // Ctrl+C
}};

TEST_P(ModeHelpTest, PageThenTheModeGoesOnWithItsKeysAndLabels) {
    const ModeHelpCase& c = GetParam();
    installMode(ModeKeys);
    rig.editor.traps.bind(1, c.help);
    const auto traps = trapStates();
    const std::string labelRow = rig.row(25);
    commandRuns = {};

    const int extraLength = c.extraLine ? static_cast<int>(std::string_view(c.extraLine).size()) : 0;
    rig.keys("F1");
    expectBlueBox(c.boxTop, c.boxLeft, c.boxBottom, c.boxRight, c.extraRow, extraLength, c.extraColumn);
    for (int r = c.framedTop; r <= c.framedBottom; ++r) {
        SCOPED_TRACE(r);
        EXPECT_NE(rig.cells(r, c.framedLeft, 1), " ");
        EXPECT_NE(rig.cells(r, c.framedRight, 1), " ");
    }
    EXPECT_EQ(rig.cells(1, 1, 2), c.overDesign ? "aa" : "  ");
    EXPECT_EQ(rig.cells(23, 1, 2), c.overDesign ? "ww" : "  ");
    if (c.extraLine) {
        EXPECT_EQ(rig.cells(c.extraRow, c.extraColumn, extraLength), c.extraLine);
        for (int col = c.extraColumn; col < c.extraColumn + extraLength; ++col)
            EXPECT_EQ(rig.attribute(c.extraRow, col), TextAttribute) << col;
    }
    EXPECT_EQ(rig.row(25), labelRow);
    EXPECT_FALSE(rig.editor.screen.display().cursorVisible);

    rig.keys("F2");  // ends the page; Save does not run
    expectDesignBack();
    EXPECT_EQ(trapStates(), traps);
    EXPECT_EQ(rig.row(25), labelRow);
    rig.keys("F2 F3 F4 F10 Right Ctrl+C F6");
    for (int trap : {2, 3, 4, 10, 13, 20}) EXPECT_EQ(commandRuns[trap], 1) << trap;
    EXPECT_EQ(rig.editor.keyboard.state(6), TrapState::Off);  // what the mode left off stays off
}

INSTANTIATE_TEST_SUITE_P(Modes, ModeHelpTest,
                         ::testing::Values(ModeHelpCase{"FileMenu", fileMenuHelp, true, 1, 3, 22, 61, 1, 21, 4, 60, 22,
                                                        15, "<SPACE> to return to PANELCRAFTSMITH"},
                                           ModeHelpCase{"Graphics", graphicsHelp, false, 1, 3, 21, 80, 3, 19, 5, 78, 0,
                                                        0, nullptr},
                                           ModeHelpCase{"LineDraw", lineDrawHelp, false, 1, 3, 21, 80, 1, 8, 4, 79, 24,
                                                        20, "Press <SPACE> to return to PANELCRAFTSMITH"}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(HelpPagesTest, GraphicsHelpComesWithAltHInGraphicsModeOnly) {
    rig.keys("Alt+H");
    expectDesignBack();  // not in graphics mode: nothing
    rig.editor.graphics.GraphicsToggleLabel = "TEXT";
    rig.keys("Alt+H");
    EXPECT_EQ(rig.cells(2, 19, 46), "│Panelcraftsmith 2.75      Graphics Mode Help│");
    rig.keys("Enter");
    expectDesignBack();
}

}  // namespace
}  // namespace pcs
