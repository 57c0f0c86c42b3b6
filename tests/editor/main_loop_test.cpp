#include "editor/main_loop.h"

#include <gtest/gtest.h>

#include "platform/pc_keys.h"
#include "support/editor_rig.h"
#include "support/labels.h"

namespace pcs {
namespace {

using testing::EditorRig;

const std::string MainLabelLine = testing::labelLineText(testing::MainLabels);

KeyPress withFlags(std::string_view name, std::uint8_t extra) {
    KeyPress press = *parseKeyName(name);
    press.shiftFlags |= extra;
    return press;
}

TEST(MainLoop, ShowsTheMainLabelsInTheirAttributes) {
    EditorRig rig;
    EXPECT_EQ(rig.row(25), MainLabelLine);
    EXPECT_EQ(rig.attribute(25, 1), 0x07);   // the digit
    EXPECT_EQ(rig.attribute(25, 2), 0x70);   // "H"
    EXPECT_EQ(rig.attribute(25, 7), 0x70);   // the blank after "Help" is a label cell
    EXPECT_EQ(rig.attribute(25, 8), 0x07);   // the gap
    EXPECT_EQ(rig.attribute(25, 75), 0x70);  // "E" of Exit
}

TEST(MainLoop, CharactersTheLoopTakesForItself) {
    struct Case {
        const char* name;
        std::string keys;  // key names
        std::string row1;  // design row 1 from column 1 afterwards
        int bells;
    };
    const Case cases[] = {
        {"the double quote is dropped", "a \" b", "ab", 0},
        {"Esc types its glyph", "Esc", "←", 0},
        {"Ctrl+G beeps and stores byte 7", "Ctrl+G", "•", 1},
        {"Caps Lock turns Ctrl+W into a typed 23", "", "↨", 0},
        {"unlisted extended keys do nothing", "PgUp End Alt+H Alt+1 Ctrl+Left F11", "", 0},
        {"Enter and Tab only move", "x Enter Tab y", "x", 0},
        // A row names a character or an extended code, never both: these bytes are
        // the codes of Ins, Del, Home, PgDn, Ctrl+Home, Alt+C, Alt+V, Alt+Z, and of a
        // double quote and Esc.
        {"characters with a bound key's code are typed", "R S G Q w . / ,", "RSGQw./,", 0},
        {"extended keys with a bound character's code do nothing", "Alt+G Alt+]", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EditorRig rig;
        if (c.keys.empty()) rig.press(withFlags("Ctrl+W", ShiftFlag::CapsLock));
        else rig.keys(c.keys);
        EXPECT_EQ(rig.designRow(1).substr(0, rig.designRow(1).find_last_not_of(' ') + 1), c.row1);
        EXPECT_EQ(rig.platform.bellCount(), c.bells);
    }
}

TEST(MainLoop, CtrlLBlanksTheDisplayButStoresByte12) {
    EditorRig rig;
    rig.keys("Down");
    rig.type("abc");
    rig.editor.design.CursorRow = 1;
    rig.editor.design.CursorCol = 1;
    rig.keys("Ctrl+L");
    EXPECT_EQ(rig.editor.design.row(1)[0], 12);
    EXPECT_EQ(rig.row(2), std::string(80, ' '));  // the display only
    EXPECT_EQ(rig.designRow(2).substr(0, 3), "abc");
    rig.keys("F7");
    EXPECT_EQ(rig.row(2).substr(0, 3), "abc");
}

TEST(MainLoop, F9StartsOverWithAnEmptyDesign) {
    EditorRig rig;
    rig.type("hello");
    rig.keys("Down Down F9");
    EXPECT_EQ(rig.designRow(1), std::string(80, ' '));
    EXPECT_EQ(rig.row(1), std::string(80, ' '));
    EXPECT_EQ(rig.cursor(), std::make_pair(1, 1));
    EXPECT_EQ(rig.row(25), MainLabelLine);
    rig.type("x");  // and the editor goes on
    EXPECT_EQ(rig.designRow(1)[0], 'x');
}

TEST(MainLoop, F7RepaintsTheDesignAsAWholeFrame) {
    EditorRig rig;
    rig.type("design");
    rig.editor.screen.fastPrint("garbage", 1, 1, 0x1E);
    int fullFrames = rig.platform.fullFrameCount();
    rig.keys("F7");
    EXPECT_EQ(rig.row(1).substr(0, 7), "design ");
    EXPECT_EQ(rig.attribute(1, 1), 0x07);
    EXPECT_EQ(rig.platform.fullFrameCount(), fullFrames + 1);
    const Display& shown = rig.platform.lastFrame();
    EXPECT_TRUE(shown.cursorVisible);
    EXPECT_EQ(shown.cursorStart, 0);
    EXPECT_EQ(shown.cursorStop, 7);
}

TEST(MainLoop, ABurstOfTypedKeysIsPresentedOnce) {
    EditorRig rig;
    int frames = rig.platform.frameCount();
    rig.type("thirty keys typed in one burst");
    EXPECT_EQ(rig.platform.frameCount(), frames + 1);
    EXPECT_EQ(rig.platform.lastFrame().at(1, 1).character, 't');
}

TEST(MainLoop, AHandlerMayLeaveACharacterForTheLoopToType) {
    EditorRig rig;
    rig.editor.traps.bind(5, [](Editor& e) { e.design.PenChar = "\xB0"; });
    rig.keys("F5");
    EXPECT_EQ(rig.designRow(1).substr(0, 3), "░");
    EXPECT_EQ(rig.cursor(), std::make_pair(1, 2));
}

TEST(MainLoop, RestoreMainKeysIsServedOnThePassThatFindsNoKey) {
    EditorRig rig;
    rig.editor.traps.bind(2, [](Editor& e) {
        e.screen.setLabel(2, "Other");
        e.design.RestoreMainKeys = true;
    });
    rig.keys("F2");
    EXPECT_EQ(rig.row(25), MainLabelLine);
    EXPECT_FALSE(rig.editor.design.RestoreMainKeys);
}

}  // namespace
}  // namespace pcs
