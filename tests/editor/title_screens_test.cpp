#include "editor/title_screens.h"

#include <gtest/gtest.h>

#include <vector>

#include "editor/startup.h"
#include "platform/pc_keys.h"
#include "support/editor_rig.h"
#include "support/text.h"

namespace pcs {
namespace {

using testing::EditorRig;
using testing::RigOptions;

// Starts the program as the command line would, with keys already typed before
// the first window begins to grow.
RigOptions startWithKeysTyped(const std::vector<std::string>& names) {
    return {.run = [names](Editor& editor) {
        std::vector<KeyPress> presses;
        presses.reserve(names.size());
        for (const std::string& name : names) presses.push_back(*parseKeyName(name));
        static_cast<ScriptedPlatform&>(editor.platform).queueKeys(presses);
        runEditor(editor, {});
    }};
}

using testing::blanks;
using testing::repeated;

// The window of both pages: interior rows 2-20, columns 4-79, double frame, yellow on blue.
void expectPageWindow(const EditorRig& rig) {
    EXPECT_EQ(rig.row(1), "  ╔" + repeated("═", 76) + "╗");
    EXPECT_EQ(rig.row(21), "  ╚" + repeated("═", 76) + "╝");
    for (int r = 2; r <= 20; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(rig.cells(r, 1, 3), "  ║");
        EXPECT_EQ(rig.cells(r, 80, 1), "║");
        for (int c = 3; c <= 80; ++c) ASSERT_EQ(rig.attribute(r, c), 0x1E) << c;
    }
    EXPECT_EQ(rig.row(22), blanks(80));
    EXPECT_EQ(rig.attribute(22, 3), 0x07);
}

// What the pages say is in the screen cases (tests/screens/title_pages); here
// their window, colours and the state they leave.
TEST(TitleScreens, TitlePageThenNoticePageThenTheEmptyDesign) {
    EditorRig rig({.run = [](Editor& e) { runEditor(e, {}); }});
    expectPageWindow(rig);
    EXPECT_FALSE(rig.editor.screen.display().cursorVisible);
    EXPECT_FALSE(rig.editor.screen.labelsShown());

    rig.keys("F10");  // any key ends a page, a function key too
    expectPageWindow(rig);
    EXPECT_EQ(rig.cells(19, 4, 76), blanks(33) + "Thank You," + blanks(33));

    rig.keys("Down");
    EXPECT_TRUE(rig.editor.screen.labelsShown());
    EXPECT_EQ(rig.editor.screen.label(1), "Help");
    EXPECT_TRUE(rig.editor.screen.display().cursorVisible);
    EXPECT_EQ(rig.cursor(), std::make_pair(1, 1));  // the key that ended the page moved nothing
}

TEST(TitleScreens, KeysTypedDuringTheGrowthEndThePages) {
    {
        EditorRig rig(startWithKeysTyped({"a"}));
        EXPECT_EQ(rig.cells(19, 37, 10), "Thank You,");  // the title page ended as soon as it waited
    }
    {
        EditorRig rig(startWithKeysTyped({"Enter", "Esc"}));
        EXPECT_TRUE(rig.editor.screen.labelsShown());  // both pages ended
        EXPECT_EQ(rig.row(4), blanks(80));
        EXPECT_EQ(rig.designRow(1), blanks(80));  // and neither key reached the design
        EXPECT_EQ(rig.cursor(), std::make_pair(1, 1));
    }
}

}  // namespace
}  // namespace pcs
