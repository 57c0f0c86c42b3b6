// Where a paste goes: typed in the modes that type, typed into an answer field
// without its line ends (only the user's own Enter answers), and dropped whole
// with one bell everywhere else, ending nothing.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "commands/design_text.h"
#include "editor/startup.h"
#include "platform/pc_keys.h"
#include "support/editor_rig.h"

namespace pcs {
namespace {

using testing::BlankRow;
using testing::EditorRig;
using testing::rowWith;

std::vector<KeyPress> pasteOf(std::string_view text) {
    std::vector<KeyPress> keys;
    for (char c : text) keys.push_back(pasted(pressForCharacter(static_cast<std::uint8_t>(c)), keys.empty()));
    keys.push_back(pasteEnd());
    return keys;
}

std::array<std::string, ScreenRows> displayOf(const EditorRig& rig) {
    std::array<std::string, ScreenRows> rows;
    for (int r = 1; r <= ScreenRows; ++r) rows[r - 1] = rig.row(r);
    return rows;
}

// F10, then "y" and a line end pasted: the question is still asked.
TEST(Pastes, APasteNeverAnswersAQuestion) {
    struct Case {
        const char* name;
        const char* keys;      // to the question
        const char* question;  // on the row of the answer
        int row;
    };
    const Case cases[] = {
        {"the exit question", "F10", "Have You Saved (Y/N):y", 22},
        {"a file name", "F2 F2", "Filename:y", 22},
        {"an export question", "F4", "Screen type (P = Program export, B = BBS Screen):y", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EditorRig rig;
        rig.type("unsaved");
        rig.keys(c.keys);
        const int bells = rig.platform.bellCount();
        rig.press(pasteOf("y\r\r"));
        EXPECT_FALSE(rig.exited());
        EXPECT_NE(rig.row(c.row).find(c.question), std::string::npos) << rig.row(c.row);
        EXPECT_EQ(rig.platform.bellCount(), bells + 1) << "one bell for the paste's line ends";
        EXPECT_EQ(rig.designRow(1), rowWith(1, "unsaved"));
    }
    EditorRig rig;
    rig.keys("F10");
    rig.press(pasteOf("y\r"));
    rig.keys("Enter");
    EXPECT_TRUE(rig.exited()) << "the user's own Enter answers";
}

// Nothing on the screen changes, one bell rings, and once left the design holds
// none of it: the paste is neither a key struck nor kept for later.
TEST(Pastes, WhereNothingIsTypedAPasteIsDroppedWholeWithOneBell) {
    struct Case {
        const char* name;
        const char* keys;   // to the place
        const char* leave;  // back to the main mode
    };
    const Case cases[] = {
        {"the file menu", "F2", "F10"},
        {"a help page", "F1", "Enter"},
        {"the file menu's help", "F2 F1", "Enter F10"},
        {"the directory listing", "F2 F4", "Enter F10"},
        {"line draw", "F6", "F10"},
        {"the special box menu", "F3", "x"},
        {"the user defined box", "F3 9", "Enter Enter Enter Enter Enter Enter"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EditorRig rig;
        rig.keys(c.keys);
        const auto shown = displayOf(rig);
        const int bells = rig.platform.bellCount();
        rig.press(pasteOf("1x\r9y"));
        EXPECT_EQ(displayOf(rig), shown);
        EXPECT_EQ(rig.platform.bellCount(), bells + 1);
        rig.keys(c.leave);
        for (int r = 1; r <= NewDesignSize.height; ++r) EXPECT_EQ(rig.designRow(r), BlankRow) << r;
        EXPECT_EQ(rig.editor.graphics.SpecialBoxSet.UL, EditorRig().editor.graphics.SpecialBoxSet.UL);
    }
}

// While a message waits its three seconds, keys are kept as a PC keyboard keeps
// them, 15 at most, and a paste is refused; the kept keys then reach the mode.
TEST(Pastes, KeysDuringAMessageAreKeptFifteenAtMostAndAPasteIsDropped) {
    EditorRig rig;
    std::vector<KeyPress> keys;
    for (const char* name : {"F2", "F3", "m", "Enter"}) keys.push_back(*parseKeyName(name));
    const std::vector<KeyPress> paste = pasteOf("pasted\r");
    keys.insert(keys.end(), paste.begin(), paste.end());
    keys.insert(keys.end(), 40, pressForCharacter('k'));
    rig.press(keys);
    EXPECT_EQ(rig.designRow(1), rowWith(1, std::string(BufferedKeyLimit, 'k')));
    EXPECT_EQ(rig.designRow(2), BlankRow);
    EXPECT_EQ(rig.platform.bellCount(), 3) << "the message's, the paste's and the full buffer's";
}

TEST(Pastes, OnTheTitlePagesAPasteIsNoKey) {
    EditorRig rig({.run = [](Editor& e) { runEditor(e, {}); }});
    const auto shown = displayOf(rig);
    rig.press(pasteOf("ab"));
    EXPECT_EQ(displayOf(rig), shown);
    EXPECT_EQ(rig.platform.bellCount(), 1);
    rig.keys("a a");
    rig.press(pasteOf("typed"));
    EXPECT_EQ(rig.designRow(1), rowWith(1, "typed"));
}

// F5 waits for a junction letter; a paste is none: it ends the wait and is typed
// whole by the main mode, one step for undo, or refused whole by line draw.
TEST(Pastes, APasteEndsTheJunctionWaitAndGoesWhereTheModeSendsIt) {
    EditorRig rig;
    rig.type("a");
    rig.keys("F5");
    rig.press(pasteOf("xyz"));
    EXPECT_EQ(rig.designRow(1), rowWith(1, "axyz")) << "x is no junction here";
    rig.keys("Alt+z");
    EXPECT_EQ(rig.designRow(1), rowWith(1, "a"));

    rig.keys("F6 F5");
    const int bells = rig.platform.bellCount();
    rig.press(pasteOf("xyz"));
    EXPECT_EQ(rig.platform.bellCount(), bells + 1);
    rig.keys("F10");
    EXPECT_EQ(rig.designRow(1), rowWith(1, "a"));
}

}  // namespace
}  // namespace pcs
