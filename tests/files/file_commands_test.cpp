// The file menu, saving, loading and the exit question, typed as a user would,
// with the display, the design and the files checked afterwards.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "console/page.h"
#include "support/file_fixtures.h"

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "editor/startup.h"
#include "files/file_menu.h"
#include "files/file_messages.h"
#include "platform/cp437.h"
#include "prompts/prompt_box.h"
#include "support/editor_rig.h"
#include "support/file_faults.h"
#include "support/labels.h"

namespace pcs {
namespace {

using testing::EditorRig;
using testing::RigOptions;
namespace fs = std::filesystem;
using testing::blanks;
using testing::contents;

const std::string FileMenuLabels = testing::labelLineText(testing::FileMenuLabels);
const std::string MainLabels = testing::labelLineText(testing::MainLabels);
const std::string BoxTop = "┌───────────────────────────┐";

std::set<std::string> names(const fs::path& directory) {
    std::set<std::string> found;
    for (const auto& entry : fs::directory_iterator(directory)) found.insert(entry.path().filename().string());
    return found;
}

// Display cells (row, column) onwards, as UTF-8 glyphs.
std::string cells(const EditorRig& rig, int row, int column, int count) {
    std::string bytes;
    for (int c = column; c < column + count; ++c)
        bytes += static_cast<char>(rig.editor.screen.display().at(row, c).character);
    return cp437ToUtf8(bytes);
}

struct FileCommandsTest : ::testing::Test {
    EditorRig rig;
    // A design with something on rows 1 and 24.
    void drawSomething() {
        rig.type("hello");
        rig.editor.design.CursorRow = 24;
        rig.editor.design.CursorCol = 76;
        rig.type("world");
        rig.editor.design.CursorRow = 3;
        rig.editor.design.CursorCol = 3;
    }
    void save(std::string_view name) { testing::saveAs(rig, name); }
    void load(std::string_view name) { testing::loadFrom(rig, name); }
};

TEST_F(FileCommandsTest, TheMenuShowsItsLabelsAndF10GoesBack) {
    rig.keys("F2");
    EXPECT_EQ(rig.row(25), FileMenuLabels);
    rig.type("x");  // the menu reads no keys: the character waits for the main loop
    EXPECT_EQ(rig.designRow(1), blanks());
    rig.keys("F10");
    EXPECT_EQ(rig.row(25), MainLabels);
    EXPECT_EQ(rig.designRow(1).substr(0, 2), "x ");
}

TEST_F(FileCommandsTest, SaveWritesTheDesignExactly) {
    drawSomething();
    save("demo.scr");
    std::string bytes = contents("demo.scr");
    ASSERT_EQ(bytes.size(), 1968u);
    EXPECT_EQ(bytes.substr(0, 82), "hello" + blanks(75) + "\r\n");
    EXPECT_EQ(bytes.substr(std::size_t{23} * 82), blanks(75) + "world\r\n");
    EXPECT_FALSE(rig.editor.design.changedSinceSave);
    EXPECT_EQ(rig.editor.files.CurrentFileName, "demo.scr");
    EXPECT_EQ(rig.row(22), rig.designRow(22));  // the box is gone
    EXPECT_EQ(rig.row(25), MainLabels);
}

// The remembered name stands in the answer field: Enter takes it, the first
// typed character replaces it, Backspace edits it, and an emptied answer cancels.
TEST_F(FileCommandsTest, TheSaveQuestionAndItsDefault) {
    rig.editor.files.CurrentFileName = "old.scr";
    rig.keys("F2 F2");
    EXPECT_EQ(cells(rig, 21, 30, 29), BoxTop);
    EXPECT_EQ(cells(rig, 22, 30, 29), "│Filename:old.scr           │");
    EXPECT_EQ(cells(rig, 23, 30, 29), "└───────────────────────────┘");
    EXPECT_EQ(rig.editor.screen.display().cursorCol, 47);
    rig.keys("Enter");  // the remembered name is used
    EXPECT_EQ(contents("old.scr").size(), 1968u);

    rig.keys("F2 F2");
    rig.type("n");
    EXPECT_EQ(cells(rig, 22, 30, 29), "│Filename:n                 │");
    rig.keys("Backspace Enter");  // nothing left: cancelled
    EXPECT_EQ(rig.row(25), MainLabels);

    rig.keys("F2 F2 Backspace");
    rig.type("x");
    EXPECT_EQ(cells(rig, 22, 30, 29), "│Filename:old.scx           │");
    rig.keys("Enter");
    EXPECT_EQ(contents("old.scx").size(), 1968u);

    rig.keys("F2 F2 Esc Enter");  // cleared: cancelled, the name kept
    EXPECT_EQ(rig.editor.files.CurrentFileName, "old.scx");
    EXPECT_EQ((std::set<std::string>{"old.scr", "old.scx"}), names(rig.directory()));
}

TEST_F(FileCommandsTest, AnEmptyNameWithoutADefaultWritesNothing) {
    drawSomething();
    rig.keys("F2 F2 Enter");
    EXPECT_TRUE(fs::is_empty(rig.directory()));
    EXPECT_EQ(rig.row(1), rig.designRow(1));
    EXPECT_EQ(rig.row(25), MainLabels);
}

TEST_F(FileCommandsTest, LoadReplacesTheDesignAndPutsTheCursorHome) {
    std::ofstream("in.scr", std::ios::binary) << "top\r\n\x1A"
                                              << "ignored\r\n";
    drawSomething();
    load("in.scr");
    EXPECT_EQ(rig.designRow(1), "top" + blanks(77));
    EXPECT_EQ(rig.designRow(24), blanks());
    EXPECT_EQ(rig.row(1), rig.designRow(1));
    EXPECT_EQ(rig.cursor(), std::make_pair(1, 1));
    EXPECT_FALSE(rig.editor.design.changedSinceSave);
    EXPECT_EQ(rig.row(25), MainLabels);

    rig.type("X");
    save("");  // the loaded name is the default
    EXPECT_EQ(contents("in.scr").substr(0, 5), "Xop  ");
}

// Every refused load and save of the fault table, typed on the rig: it rings,
// pauses about three seconds and leaves the design as it was (what each says is
// checked with the reasons; the message itself in the next test).
struct RefusedOnTheRig : FileCommandsTest, ::testing::WithParamInterface<testing::FileFault> {
    // The full disk's mount goes before the rig removes its directory.
    struct Unmount {
        fs::path directory;
        ~Unmount() { testing::unmountFaultDisk(directory); }
    } unmount{rig.directory()};
    void prepare() {
        if (!GetParam().prepare(rig.directory())) GTEST_SKIP() << "this machine cannot make the fault";
        drawSomething();
    }
    void expectTheDesignKept(int bells, double before) {
        EXPECT_EQ(rig.platform.bellCount(), bells + 1);
        EXPECT_GE(rig.platform.now() - before, 2.5);
        EXPECT_LE(rig.platform.now() - before, 3.5);
        EXPECT_EQ(rig.designRow(1), "hello" + blanks(75));
        EXPECT_EQ(rig.designRow(24), blanks(75) + "world");
        EXPECT_TRUE(rig.editor.design.changedSinceSave);
        EXPECT_EQ(rig.row(25), MainLabels);
    }
};

TEST_P(RefusedOnTheRig, KeepsTheDesign) {
    const testing::FileFault& fault = GetParam();
    prepare();
    if (IsSkipped()) return;
    int bells = rig.platform.bellCount();
    double before = rig.platform.now();
    if (fault.use == testing::FileUse::Read) {
        load(fault.typed);
        EXPECT_EQ(rig.editor.files.CurrentFileName, fault.typed);  // kept for a later save
        EXPECT_EQ(rig.cursor(), std::make_pair(1, 1));
    } else {
        save(fault.typed);
        EXPECT_EQ(rig.row(1), rig.designRow(1));  // redrawn, as after a cancelled save
    }
    expectTheDesignKept(bells, before);
}

INSTANTIATE_TEST_SUITE_P(Faults, RefusedOnTheRig, ::testing::ValuesIn(testing::fileFaultsForRoot()),
                         testing::faultName);

TEST(FileCommands, AMessageStandsInTheBoxWithTheBellAndThePause) {
    EditorRig rig({.run = [](Editor& editor) {
        editor.platform.nextKey(1.6);  // the clock at 1.6: the pause ends after 5 (2 rounded, and 3)
        drawPromptBox(editor);
        editor.screen.setCursor({.row = 22, .column = 31});
        editor.screen.printText("Reading :abcdefghijkl");
        showFileMessage(editor, "Non-Existant File");
        waitAnyKey(editor);
    }});
    EXPECT_EQ(cells(rig, 22, 30, 29), "│Non-Existant File          │");
    EXPECT_EQ(rig.platform.bellCount(), 1);
    EXPECT_DOUBLE_EQ(rig.platform.now(), 5.0);
    EXPECT_FALSE(rig.editor.screen.display().cursorVisible);
    EXPECT_EQ(rig.editor.screen.cursorRow(), 23);
    EXPECT_EQ(rig.editor.screen.cursorColumn(), 1);
}

// Too long for one row: one box of as many rows as it takes, grown upwards, and
// one pause for all of it.
TEST(FileCommands, ALongMessageStandsWholeInATallerBoxForOnePause) {
    EditorRig rig({.run = [](Editor& editor) {
        drawPromptBox(editor);
        showFileMessage(editor, "Saved without colours, rows 25-10000, cols 81-1000: use .xb");
        waitAnyKey(editor);
    }});
    EXPECT_EQ(cells(rig, 19, 30, 29), "┌───────────────────────────┐");
    EXPECT_EQ(cells(rig, 20, 30, 29), "│Saved without colours, rows│");
    EXPECT_EQ(cells(rig, 21, 30, 29), "│25-10000, cols 81-1000:    │");
    EXPECT_EQ(cells(rig, 22, 30, 29), "│use .xb                    │");
    EXPECT_EQ(cells(rig, 23, 30, 29), "└───────────────────────────┘");
    EXPECT_EQ(rig.platform.bellCount(), 1);
    EXPECT_DOUBLE_EQ(rig.platform.now(), 3.0);
    EXPECT_EQ(rig.editor.screen.cursorRow(), 23);
}

TEST(FileCommands, StartUpLoadsTheNameFromTheCommandLineOnce) {
    EditorRig rig({.run = [](Editor& editor) {
        std::ofstream("START.SCR", std::ios::binary) << "from the command line";
        editor.files.CommandWords[1] = "START.SCR";
        runFromResetBlock(editor);
    }});
    EXPECT_EQ(rig.designRow(1).substr(0, 21), "from the command line");
    EXPECT_TRUE(rig.editor.files.CommandWords[1].empty());
    EXPECT_FALSE(rig.editor.files.NameFromCommandLine);
    EXPECT_EQ(rig.editor.files.CurrentFileName, "START.SCR");
    EXPECT_EQ(rig.row(25), MainLabels);
}

TEST(FileCommands, TheCommandLinesColumnsGiveTheWidthOfItsFileAlone) {
    std::string cells;  // 40 A then 40 B: two rows of 40, or one of 80
    for (char character : {'A', 'B'})
        for (int column = 0; column < 40; ++column) cells += std::string{character, '\x07'};
    EditorRig rig({.run = [&cells](Editor& editor) {
        std::ofstream("narrow.bin", std::ios::binary) << cells;
        std::ofstream("wide.bin", std::ios::binary) << cells;
        editor.files.CommandWords[1] = "narrow.bin";
        editor.files.CommandLineColumns = 40;
        runFromResetBlock(editor);
    }});
    EXPECT_EQ(rig.editor.design.canvas().size(), (ArtSize{40, 2}));  // a canvas of the file's size
    EXPECT_EQ(rig.designRow(1), std::string(40, 'A'));
    EXPECT_EQ(rig.designRow(2), std::string(40, 'B'));
    testing::loadFrom(rig, "wide.bin");  // from the file menu: 80 columns
    EXPECT_EQ(rig.designRow(1), std::string(40, 'A') + std::string(40, 'B'));
}

TEST(FileCommands, ALongCommandLineNameWithBlanksIsLoadedUnasked) {
    const std::string name = "a login screen with a long name, " + std::string(200, 'n') + ".scr";
    EditorRig rig({.run = [name](Editor& editor) {
        std::ofstream(name, std::ios::binary) << "long and blank";
        editor.files.CommandWords[1] = name;
        runFromResetBlock(editor);
    }});
    EXPECT_EQ(rig.designRow(1).substr(0, 14), "long and blank");
    EXPECT_EQ(rig.editor.files.CurrentFileName, name);
    EXPECT_EQ(rig.row(25), MainLabels);
}

TEST_F(FileCommandsTest, ExitOnlyOnLowerOrUpperY) {
    drawSomething();
    rig.keys("F10");
    EXPECT_EQ(cells(rig, 22, 30, 22), "│Have You Saved (Y/N):");
    rig.type("yes");
    rig.keys("Enter");  // not yes: the save question follows
    EXPECT_FALSE(rig.exited());
    EXPECT_EQ(cells(rig, 22, 30, 10), "│Filename:");
    rig.type("exit.scr");
    rig.keys("Enter");
    EXPECT_EQ(contents("exit.scr").size(), 1968u);
    EXPECT_EQ(rig.row(25), MainLabels);

    rig.keys("F10 Y Enter");
    EXPECT_TRUE(rig.exited());
    for (int r = 1; r <= 24; ++r) EXPECT_EQ(rig.row(r), blanks()) << r;
}

TEST_F(FileCommandsTest, TrappedKeysWhileTypingRunNothingAndThePromptStays) {
    rig.keys("F10 a b Down");  // the main mode's Down does not move the edit cursor meanwhile
    EXPECT_EQ(rig.cursor(), std::make_pair(1, 1));
    rig.keys("c");
    EXPECT_EQ(cells(rig, 22, 31, 24), "Have You Saved (Y/N):abc");
    rig.keys("F7 F1 Ctrl+A Backspace d");  // no redraw, no help page: the box stays and the answer is typed
    EXPECT_EQ(cells(rig, 21, 30, 29), BoxTop);
    EXPECT_EQ(cells(rig, 22, 31, 24), "Have You Saved (Y/N):abd");
    rig.keys("Enter");  // "abd" is no yes: the save question follows
    EXPECT_EQ(cells(rig, 22, 30, 10), "│Filename:");
    EXPECT_FALSE(rig.exited());
}

TEST_F(FileCommandsTest, TheDirectoryListingPagesAndReturnsToTheMenu) {
    for (int i = 0; i < 30; ++i) std::ofstream("file" + std::to_string(100 + i)) << std::string(i, 'x');
    fs::create_directory("subfolder");
    fs::create_symlink("gone", "zlink");
    rig.keys("F2 F4");
    EXPECT_EQ(rig.row(1).substr(0, 14), " Directory of ");
    EXPECT_EQ(rig.row(3).substr(0, 7), "file100");
    EXPECT_EQ(rig.row(3).substr(45, 13), "            0");
    EXPECT_EQ(rig.row(4).substr(45, 13), "            1");
    EXPECT_EQ(rig.row(25).substr(0, 31), "Press any key to continue . . .");
    rig.keys("F2");  // any key turns the page, a function key too: no save happens
    EXPECT_EQ(rig.row(9).substr(0, 9), "subfolder");
    EXPECT_EQ(rig.row(9).substr(53, 5), "<DIR>");
    EXPECT_EQ(rig.row(10).substr(0, 5), "zlink");
    EXPECT_EQ(rig.row(10).substr(52, 6), "<LINK>");
    EXPECT_EQ(rig.row(12), " 30 file(s), 435 bytes; 1 dir(s)" + blanks(48));
    EXPECT_EQ(rig.row(25), "Strike a key when ready...." + blanks(53));
    rig.keys("Up");
    EXPECT_EQ(rig.row(25), FileMenuLabels);
    EXPECT_EQ(rig.row(1), rig.designRow(1));
    EXPECT_EQ(rig.editor.design.CursorRow, 1);  // the arrow was only a key
    rig.keys("F10");
    EXPECT_EQ(rig.row(25), MainLabels);
}

TEST_F(FileCommandsTest, NamesReachNoShell) {
    for (const char* name : {";touch pwned", "$(id)", "-rf", "a b.scr"}) {
        SCOPED_TRACE(name);
        save(name);
        EXPECT_EQ(contents(name).size(), 1968u);
        load(name);
        EXPECT_EQ(rig.editor.files.CurrentFileName, name);
    }
    EXPECT_FALSE(fs::exists("pwned"));
}

}  // namespace
}  // namespace pcs
