// Typed answers as a new user types them, and the programmer export end to end:
// keys in, rows and file bytes out.
#include <gtest/gtest.h>

#include "console/page.h"
#include "support/file_fixtures.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/cp437.h"
#include "prompts/prompt_box.h"
#include "support/editor_rig.h"

namespace pcs {
namespace {

using testing::EditorRig;
namespace fs = std::filesystem;
using testing::blanks;
using testing::contents;

// Asks once through the prompt operation given and keeps the answer.
struct AskingRig {
    std::string answer;
    int number = 0;
    EditorRig rig;
    explicit AskingRig(bool askForNumber)
        : rig({.run = [this, askForNumber](Editor& editor) {
              editor.screen.setCursor({.row = 10, .column = 5});
              if (askForNumber) number = askNumber(editor, "Number:");
              else answer = askAnswer(editor, "Name:");
              waitAnyKey(editor);
          }}) {}
    void enter(std::string_view text) {
        rig.type(text);
        rig.keys("Enter");
    }
};

TEST(Prompts, TypedAnswersWithTheLineKeys) {
    struct Case {
        const char* keys;
        const char* answer;
    };
    const Case cases[] = {
        {"Space Space d e m o Space Enter", "demo"},
        {"a b c Backspace Backspace x Enter", "ax"},
        {"a b c Esc d Enter", "d"},
        {"Backspace Enter", ""},
        {"a Left Home F11 Right b Enter", "ab"},  // extended keys do nothing in an answer
        {"Shift+' a , Space b Shift+' Enter", "a, b"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        AskingRig asking(false);
        asking.rig.keys(c.keys);
        EXPECT_EQ(asking.answer, c.answer);
    }
    AskingRig asking(false);
    asking.rig.keys("a b c Backspace");  // the echo follows the line
    EXPECT_EQ(asking.rig.row(10).substr(0, 13), "    Name:ab  ");
    EXPECT_EQ(asking.rig.editor.screen.display().cursorCol, 12);
}

TEST(Prompts, ARefusedAnswerIsAskedAgainTwoRowsLower) {
    AskingRig asking(false);
    asking.enter("a,b");
    EXPECT_EQ(asking.rig.row(11).substr(0, 15), "Redo from start");
    EXPECT_EQ(asking.rig.row(12).substr(0, 5), "Name:");
    asking.enter("\"a,b\"x");  // text after the closing quote
    EXPECT_EQ(asking.rig.row(13).substr(0, 15), "Redo from start");
    asking.enter("  \"  a,b\"  ");
    EXPECT_EQ(asking.answer, "  a,b");
}

TEST(Prompts, NumbersRoundAndOverflow) {
    AskingRig asking(true);
    asking.enter("40000");
    EXPECT_EQ(asking.rig.row(11).substr(0, 8), "Overflow");
    EXPECT_EQ(asking.rig.row(12).substr(0, 15), "Redo from start");
    EXPECT_EQ(asking.rig.row(13).substr(0, 7), "Number:");
    asking.enter("twelve");
    EXPECT_EQ(asking.rig.row(14).substr(0, 15), "Redo from start");
    asking.enter("-2.5");
    EXPECT_EQ(asking.number, -3);
}

TEST(Prompts, TheEntryStaysOnItsRow) {
    AskingRig asking(false);
    asking.rig.type(std::string(100, 'w'));
    EXPECT_EQ(asking.rig.row(10), "    Name:" + std::string(70, 'w') + " ");
    EXPECT_EQ(asking.rig.row(11), blanks());
    asking.rig.keys("Enter");
    EXPECT_EQ(asking.answer, std::string(70, 'w'));
}

TEST(Prompts, WaitAnyKeyEndsOnAnyKey) {
    for (const char* key : {"a", "Up", "F11", "Enter", "Esc"}) {
        SCOPED_TRACE(key);
        bool ended = false;
        EditorRig rig({.run = [&ended](Editor& editor) {
            waitAnyKey(editor);
            ended = true;
        }});
        EXPECT_FALSE(ended);
        rig.keys(key);
        EXPECT_TRUE(ended);
    }
}

struct ExportTest : ::testing::Test {
    EditorRig rig;
    void answer(std::string_view text) {
        rig.type(text);
        rig.keys("Enter");
    }
    void drawEdgeOnRow3() { rig.editor.design.storeText(3, 3, utf8ToCp437("╔══════╗")); }
};

TEST_F(ExportTest, TheWorkedExample) {
    drawEdgeOnRow3();
    rig.keys("F4");
    EXPECT_EQ(rig.row(3).substr(0, 53), "    Screen type (P = Program export, B = BBS Screen):");
    EXPECT_EQ(rig.editor.screen.display().cursorStart, 7);
    answer("p");
    answer("y");
    EXPECT_EQ(rig.row(5).substr(29, 13), "Start Number:");
    answer("100");
    answer("10");
    EXPECT_EQ(rig.row(5).substr(49, 10), "Increment:");
    answer("Y");
    EXPECT_EQ(rig.row(8).substr(4, 49), "DO NOT ENTER QUOTES for the following 2 questions");
    answer("AT ^,1 SHOW ");
    answer(";");
    EXPECT_EQ(rig.row(14).substr(4, 16), "End Lines with:;");
    answer("0");
    answer("y");
    EXPECT_NE(rig.row(22).find("Filename:"), std::string::npos);
    answer("out.bas");

    std::string bytes = contents("out.bas");
    std::vector<std::string> lines;
    for (std::size_t start = 0, end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(bytes.substr(start, end - start));
    ASSERT_EQ(lines.size(), 24u);
    EXPECT_EQ(lines[2], utf8ToCp437(" 120 AT  3,1 SHOW \"  ╔══════╗\";"));
    EXPECT_EQ(lines[2].size(), 31u);
    EXPECT_EQ(lines[4], " 140 AT  5,1 SHOW \"\";");
    EXPECT_EQ(rig.editor.files.CurrentFileName, "out.bas");
    EXPECT_EQ(rig.row(3), rig.designRow(3));  // redrawn
    EXPECT_EQ(rig.editor.exportSettings.BeginString, "AT ^,1 SHOW ");
}

TEST_F(ExportTest, ABlankDesignAsABbsScreenIsEmpty) {
    rig.editor.exportSettings.BeginString = "PRINT \"";  // from an earlier program export
    rig.keys("F4");
    answer("b");
    answer("bbs.txt");
    EXPECT_EQ(contents("bbs.txt"), "");
    EXPECT_TRUE(fs::exists("bbs.txt"));

    drawEdgeOnRow3();
    rig.keys("F4");
    answer("B");
    answer("bbs.txt");
    EXPECT_EQ(contents("bbs.txt"), " \r\n \r\n" + utf8ToCp437("  ╔══════╗ ") + "\r\n");
    EXPECT_EQ(rig.editor.exportSettings.BeginString, "PRINT \"");  // kept for the next program export
}

TEST_F(ExportTest, EveryAnswerEmptyGivesTheScreenFileBytes) {
    drawEdgeOnRow3();
    rig.keys("F4 Enter Enter Enter Enter Enter Enter Enter");
    answer("plain.txt");
    std::string bytes = contents("plain.txt");
    ASSERT_EQ(bytes.size(), 1968u);
    EXPECT_EQ(bytes.substr(std::size_t{2} * 82, 82), rig.editor.design.row(3) + "\r\n");
}

TEST_F(ExportTest, AnEmptyNameWritesNothingAndAFailureSaysWhy) {
    rig.keys("F4 b Enter Enter");
    EXPECT_TRUE(fs::is_empty(rig.directory()));
    EXPECT_EQ(rig.editor.files.CurrentFileName, "");
    rig.keys("F4 b Enter");
    answer("no/such");
    EXPECT_EQ(rig.platform.bellCount(), 1);
    EXPECT_TRUE(fs::is_empty(rig.directory()));
    EXPECT_EQ(rig.row(25).substr(0, 7), "1Help  ");
}

}  // namespace
}  // namespace pcs
