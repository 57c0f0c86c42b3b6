#include "editor/startup.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "support/editor_rig.h"

namespace pcs {
namespace {

using testing::EditorRig;

// The command words are in place before the title pages: while the first page
// waits, the reset block (and with it loadScreen) has not run yet.
TEST(Startup, CommandWordsAreSplitBeforeTheTitlePages) {
    struct Case {
        std::vector<std::string_view> arguments;
        const char* option;
        const char* fileName;
    };
    const Case cases[] = {
        {{}, "", ""},     {{"Design.scr"}, "", "Design.scr"},          {{"q", "Design.scr"}, "q", "Design.scr"},
        {{"q"}, "q", ""}, {{"Design.scr", "other"}, "", "Design.scr"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fileName);
        CommandWordList words = commandWordsFromArguments(c.arguments);
        EditorRig rig({.run = [words](Editor& e) { runEditor(e, words); }});
        EXPECT_EQ(rig.cells(4, 27, 32), "║Panelcraftsmith - Version 2.75║");
        EXPECT_EQ(rig.editor.files.CommandWords[0], c.option);
        EXPECT_EQ(rig.editor.files.CommandWords[1], c.fileName);
    }
}

TEST(Startup, WithoutACommandLineTheEmptyDesignAndTheMainKeys) {
    EditorRig rig({.run = [](Editor& e) { runEditor(e, {}); }});
    rig.keys("Space Space");
    for (int r = 1; r <= 24; ++r) EXPECT_EQ(rig.row(r), std::string(80, ' ')) << r;
    EXPECT_EQ(rig.cursor(), std::make_pair(1, 1));
    EXPECT_EQ(rig.row(25).substr(0, 16), "1Help   2File   ");
    rig.type("ab");
    rig.keys("F9");  // starts over at the reset block, without the title pages
    EXPECT_EQ(rig.designRow(1), std::string(80, ' '));
    EXPECT_EQ(rig.row(1), std::string(80, ' '));
    EXPECT_EQ(rig.cursor(), std::make_pair(1, 1));
}

// --size makes the first design that size, also for a name not on disk yet;
// F9 makes an 80 x 24 one.
TEST(Startup, TheCommandLineSizeIsTheFirstDesignsAlone) {
    EditorRig rig({.run = [](Editor& e) {
        e.files.CommandLineSize = ArtSize{100, 40};
        CommandWordList words{};
        words[1] = "new.ans";
        runEditor(e, words);
    }});
    rig.keys("Space Space Enter");  // past the title pages and the missing file's message
    EXPECT_EQ(rig.editor.design.canvas().size(), (ArtSize{100, 40}));
    EXPECT_EQ(rig.editor.files.CurrentFileName, "new.ans");
    rig.keys("Ctrl+PgDn Ctrl+Right Ctrl+Right");
    EXPECT_EQ(rig.cursor(), std::make_pair(40, 100));
    rig.keys("F9");
    EXPECT_EQ(rig.editor.design.canvas().size(), NewDesignSize);
}

}  // namespace
}  // namespace pcs
