// Keys that must not change the design behind the user's back: function keys
// whose mode says they do nothing, a mode's own traps after the mode has ended,
// and function keys pressed while a prompt reads its answer.
#include <gtest/gtest.h>

#include "platform/cp437.h"
#include "support/editor_rig.h"

namespace pcs {
namespace {

using testing::EditorRig;

const std::string Blank(80, ' ');
const std::string MainLabelLine = "1Help   2File   3AltBox 4Prog   5Xing   6Draw   7Redraw 8GRPH   9Init   10Exit  ";

// The text as a row shows: blanks to 80 columns (UTF-8 glyphs count once).
std::string padded(std::string text) { return text + std::string(80 - utf8ToCp437(text).size(), ' '); }

TEST(KeysBetweenModes, FunctionKeysThatAModeLeavesEmptyDoNothing) {
    const char* cases[] = {
        "F2 F5 F6 F7 F8 F9 F10",  // the file menu: F5-F9 off, no labels
        "F2 F9 F6 F10",
        "F6 F6 F7 F8 F9 F10",  // the line draw mode: F6-F9 off
    };
    for (const char* keys : cases) {
        SCOPED_TRACE(keys);
        EditorRig rig;
        rig.type("keep");
        rig.keys(keys);
        EXPECT_EQ(rig.designRow(1), padded("keep"));
        EXPECT_EQ(rig.row(1), padded("keep"));
        EXPECT_EQ(rig.row(25), MainLabelLine);
    }
}

TEST(KeysBetweenModes, TheLineDrawModesTrapsEndWithIt) {
    EditorRig rig;
    rig.type("abcdef");
    rig.keys("Left Left F6 F10");  // into the line draw mode and out again
    ASSERT_EQ(rig.row(25), MainLabelLine);
    rig.keys("F5 Alt+R");  // its Alt+R showed the ruler while F5 waited
    EXPECT_EQ(rig.row(1), padded("abcdef"));
    EXPECT_EQ(rig.designRow(1), padded("abcdef"));
    // Its Ctrl+A and Ctrl+S erased cells in the file menu; now, as any key the
    // menu does not trap, they wait and are typed as characters 1 and 19.
    rig.keys("F2 Ctrl+A Ctrl+S F10");
    EXPECT_EQ(rig.designRow(1), padded("abcd\u263A\u203C"));
}

TEST(KeysBetweenModes, AFunctionKeyAtAPromptRunsNothingOverIt) {
    const std::string boxTop = cp437ToUtf8("\xDA" + std::string(27, '\xC4') + "\xBF");
    // Each pressed while the save asks "Filename:".
    for (const char* keys : {"F1", "F7", "F3", "F2", "F10", "F5 F6 F8 F9 Up Alt+R"}) {
        SCOPED_TRACE(keys);
        EditorRig rig;
        rig.type("design");
        rig.keys("F2 F2");
        rig.keys(keys);
        EXPECT_EQ(rig.cells(21, 30, 29), boxTop) << "the prompt box stays while it reads";
        EXPECT_EQ(rig.cells(22, 31, 9), "Filename:");
        EXPECT_EQ(rig.cursor(), std::make_pair(1, 7));
        rig.type("a.scr");
        rig.keys("Enter");
        EXPECT_EQ(rig.row(1), padded("design"));
        EXPECT_EQ(rig.row(22), Blank);
        EXPECT_EQ(rig.row(25), MainLabelLine);
        EXPECT_EQ(rig.editor.files.CurrentFileName, "a.scr");
        EXPECT_FALSE(rig.exited());
    }
}

// Rows holding the glyphs of CR, LF and 1Ah (♪ ◙ →) come back from their file.
TEST(KeysBetweenModes, ADesignWithLineEndGlyphsLoadsBackAsSaved) {
    EditorRig rig;
    const std::string first = padded(std::string("A\rB\nC\x1A") + "D");
    rig.editor.design.setRow(1, first);
    rig.editor.design.setRow(2, padded("two"));
    rig.editor.design.setRow(3, padded("three"));
    rig.keys("F2 F2");
    rig.type("glyphs.scr");
    rig.keys("Enter");
    rig.editor.design.setRow(1, padded("changed"));
    rig.keys("F2 F3");
    rig.type("glyphs.scr");
    rig.keys("Enter");
    EXPECT_EQ(rig.designRow(1), cp437ToUtf8(first));
    EXPECT_EQ(rig.designRow(2), padded("two"));
    EXPECT_EQ(rig.designRow(3), padded("three"));
}

}  // namespace
}  // namespace pcs
