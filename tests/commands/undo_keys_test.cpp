// Alt+Z and Alt+Y through the rig: each kind of change undone and done again in
// the mode it was made in, the cursor, the redo list, the changed flag, and the
// places where the two keys are just keys.
#include "commands/undo_keys.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "design_text.h"
#include "editor/command_line.h"
#include "files/emergency_save.h"
#include "platform/pc_keys.h"
#include "support/editor_rig.h"

namespace pcs {
namespace {

using testing::BlankRow;
using testing::rowWith;

using testing::EditorRig;

void moveTo(EditorRig& rig, int row, int col) {
    rig.editor.design.CursorRow = row;
    rig.editor.design.CursorCol = col;
}

ScreenFileRows blankDesign() {
    ScreenFileRows rows;
    rows.fill(BlankRow);
    return rows;
}

// The design holds these rows, the edit cursor and the visible one are on this
// cell, and every design row is on the display as it is stored.
void expectState(const EditorRig& rig, const ScreenFileRows& rows, std::pair<int, int> cursor) {
    EXPECT_EQ(rig.designBytes(), rows);
    EXPECT_EQ(rig.cursor(), cursor);
    EXPECT_EQ(rig.editor.screen.display().cursorRow, cursor.first);
    EXPECT_EQ(rig.editor.screen.display().cursorCol, cursor.second);
    for (int r = 1; r <= NewDesignSize.height; ++r) EXPECT_EQ(rig.row(r), rig.designRow(r)) << "row " << r;
}

struct StepCase {
    const char* name;
    std::vector<std::pair<int, const char*>> rows;  // the design before anything is pressed
    std::pair<int, int> start;                      // the cursor then
    const char* setup;                              // keys before the command (a mode, a mark); may be empty
    const char* command;                            // the keys of the one step undone
};

const StepCase StepCases[] = {
    // The main mode.
    {"typed character", {}, {5, 10}, "", "q"},
    {"Esc typed", {}, {5, 80}, "", "Esc"},
    {"Backspace", {{5, "abcdef"}}, {5, 4}, "", "Backspace"},
    {"erase up", {{4, "abcdef"}, {5, "ghijkl"}}, {5, 3}, "", "Ctrl+W"},
    {"erase right", {{5, "abcdef"}}, {5, 2}, "", "Ctrl+S"},
    {"Ins", {{5, "abcdef"}}, {5, 2}, "", "Ins"},
    {"Del", {{5, "abcdef"}}, {5, 2}, "", "Del"},
    {"row insert", {{5, "five"}, {6, "six"}, {24, "last"}}, {6, 3}, "", "Alt+Ins"},
    {"row delete", {{5, "five"}, {6, "six"}, {24, "last"}}, {5, 3}, "", "Alt+Del"},
    {"centre the row", {{7, "left"}}, {7, 1}, "", "Ctrl+C"},
    {"centre across", {{7, "left"}, {8, "more text"}}, {7, 1}, "", "Alt+C"},
    {"centre down", {{1, "top"}, {2, "next"}}, {1, 1}, "", "Alt+V"},
    {"single box", {{4, "under the box"}}, {3, 3}, "Home Down Down Down Right Right Right Right", "PgDn"},
    {"double box", {}, {3, 3}, "Ctrl+Home Down Down Right Right", "PgDn"},
    {"special box", {}, {3, 3}, "F3 2 Alt+Home Down Down Right Right", "PgDn"},
    {"junction", {{5, "----------"}}, {5, 3}, "", "F5 x"},
    {"F9", {{5, "hello"}, {24, "bottom"}}, {5, 3}, "", "F9"},
    // Graphics mode.
    {"graphics character", {}, {6, 6}, "F8", "F1"},
    {"typed in graphics mode", {}, {6, 6}, "F8", "q"},
    {"row delete in graphics mode", {{6, "row"}}, {6, 1}, "F8", "Alt+Del"},
    // Line draw mode.
    {"pen move", {}, {10, 10}, "F6 F3", "Right"},
    {"pen corner", {}, {10, 10}, "F6 F3 Right", "Down"},
    {"Del in line draw", {{5, "abcdef"}}, {5, 2}, "F6", "Del"},
    {"box in line draw", {}, {3, 3}, "F6 Home Down Down Right Right", "PgDn"},
    {"junction in line draw", {{5, "----------"}}, {5, 3}, "F6", "F5 w"},
    // The block mode: each command one step.
    {"block cut", {{5, "abcdef"}, {6, "ghijkl"}}, {5, 2}, "Alt+B Right Down", "k"},
    {"block erase", {{5, "abcdef"}, {6, "ghijkl"}}, {6, 4}, "Alt+B Up Left Left", "F4"},
    {"block fill", {{5, "abcdef"}}, {5, 2}, "Alt+B Right Down", "f #"},
    {"block fill with a set's key", {}, {5, 2}, "Alt+B Right Down", "F5 Alt+6 F3"},
    {"block mirror across", {{5, "(abc)"}}, {5, 1}, "Alt+B Right Right Right", "F7"},
    {"block mirror down", {{5, "/ab"}, {6, "cd"}}, {5, 1}, "Alt+B Right Down", "y"},
    {"block moved", {{5, "abcdef"}}, {5, 2}, "Alt+B Right m Down Down Right", "Enter"},
    {"block stamped", {{5, "abcdef"}}, {5, 2}, "Alt+B Right c Down Alt+P Down", "Enter Esc"},
    {"block in graphics mode", {{5, "abcdef"}}, {5, 2}, "F8 Alt+B Right", "Del"},
};

TEST(UndoKeys, EachKindOfStepIsUndoneAndDoneAgainInItsMode) {
    for (const StepCase& c : StepCases) {
        SCOPED_TRACE(c.name);
        EditorRig rig;
        for (const auto& [r, text] : c.rows) rig.editor.design.setRow(r, text);
        redraw(rig.editor);
        moveTo(rig, c.start.first, c.start.second);
        rig.keys(c.setup);
        const ScreenFileRows before = rig.designBytes();
        const std::pair<int, int> cursorBefore = rig.cursor();
        rig.keys(c.command);
        const ScreenFileRows after = rig.designBytes();
        const std::pair<int, int> cursorAfter = rig.cursor();
        ASSERT_NE(before, after) << "the command changed nothing";
        const std::string labels = rig.row(25);

        rig.keys("Alt+z");
        expectState(rig, before, cursorBefore);
        rig.keys("Alt+y");
        expectState(rig, after, cursorAfter);
        rig.keys("Alt+z");
        expectState(rig, before, cursorBefore);
        EXPECT_EQ(rig.row(25), labels) << "still in the same mode";
    }
}

// The design's cells and the display's, character and attribute, are the same.
void expectCellsShown(const EditorRig& rig, const Art& cells) {
    const Art now = rig.editor.design.canvas().art;
    EXPECT_EQ(now.cells, cells.cells);
    EXPECT_EQ(now.iceColours, cells.iceColours);
    for (int r = 1; r <= NewDesignSize.height; ++r) {
        for (int c = 1; c <= NewDesignSize.width; ++c) {
            ASSERT_EQ(rig.editor.screen.display().at(r, c), cells.at(r, c)) << "row " << r << " col " << c;
        }
    }
}

// The same steps on a design in colours, made in another colour: undo and redo
// put back the attributes with the characters.
TEST(UndoKeys, EachKindOfStepIsUndoneAndDoneAgainWithItsColours) {
    for (const StepCase& c : StepCases) {
        SCOPED_TRACE(c.name);
        EditorRig rig;
        rig.editor.design.currentAttribute = 0x0E;  // blanks on black: still blank for centring
        for (const auto& [r, text] : c.rows) rig.editor.design.setRow(r, text);
        rig.editor.design.currentAttribute = 0x4C;
        redraw(rig.editor);
        moveTo(rig, c.start.first, c.start.second);
        rig.keys(c.setup);
        const Art before = rig.editor.design.canvas().art;
        rig.keys(c.command);
        const Art after = rig.editor.design.canvas().art;
        ASSERT_NE(before.cells, after.cells) << "the command changed nothing";

        rig.keys("Alt+z");
        expectCellsShown(rig, before);
        rig.keys("Alt+y");
        expectCellsShown(rig, after);
    }
}

// Ctrl+L is typed as byte 12, and typing it blanks the display: its undo shows
// the whole design again, not just the cell; done again, the design is shown
// with the byte's glyph, as every repaint shows it.
TEST(UndoKeys, UndoOfATypedClearShowsTheDesignAgain) {
    EditorRig rig;
    rig.editor.design.setRow(3, "kept on row 3");
    redraw(rig.editor);
    moveTo(rig, 5, 7);
    const ScreenFileRows before = rig.designBytes();
    rig.keys("Ctrl+L");
    ASSERT_EQ(rig.row(3), BlankRow);
    rig.keys("Alt+z");
    expectState(rig, before, {5, 7});
    rig.keys("Alt+y");
    EXPECT_EQ(rig.editor.design.row(5)[6], '\x0c');
    EXPECT_EQ(rig.row(3), rowWith(1, "kept on row 3"));
    EXPECT_EQ(rig.cells(5, 7, 1), "♀");
}

TEST(UndoKeys, ANewChangeDropsTheRedoStepsAndAnEmptyHistoryDoesNothing) {
    EditorRig rig;
    rig.keys("Alt+z Alt+y");  // nothing to undo or redo: nothing happens, no beep
    EXPECT_EQ(rig.platform.bellCount(), 0);
    expectState(rig, blankDesign(), {1, 1});
    rig.type("ab");
    rig.keys("Alt+z");
    rig.type("c");
    rig.keys("Alt+y");  // the "b" is gone for good
    EXPECT_EQ(rig.designRow(1), rowWith(1, "ac"));
    rig.keys("Alt+z Alt+z");
    EXPECT_EQ(rig.designRow(1), BlankRow);
    rig.keys("Alt+y Alt+y Alt+y");
    EXPECT_EQ(rig.designRow(1), rowWith(1, "ac"));
    EXPECT_EQ(rig.cursor(), std::make_pair(1, 3));
}

TEST(UndoKeys, TenThousandTypedKeysAreUndoneAndTheOldestAreDropped) {
    EditorRig rig;
    std::string text;
    for (int i = 0; i < 10005; ++i) text += static_cast<char>('a' + i % 26);
    rig.type(text);
    std::string undoAll;
    for (int i = 0; i < 10010; ++i) undoAll += "Alt+z ";
    rig.keys(undoAll);
    EXPECT_EQ(rig.designRow(1), rowWith(1, "abcde"));  // the first five steps went at the cap
    EXPECT_EQ(rig.designRow(2), BlankRow);
    EXPECT_EQ(rig.cursor(), std::make_pair(1, 6));
}

// Save, change, undo: back at the saved state the design counts as unchanged and
// the emergency save writes nothing; a save keeps the history.
TEST(UndoKeys, TheChangedFlagFollowsUndoToTheSavedState) {
    EditorRig rig;
    rig.type("abc");
    rig.keys("F2 F2");
    rig.type("kept.scr");
    rig.keys("Enter");
    ASSERT_FALSE(rig.editor.design.changedSinceSave);
    rig.type("d");
    EXPECT_TRUE(rig.editor.design.changedSinceSave);
    rig.keys("Alt+z");
    EXPECT_FALSE(rig.editor.design.changedSinceSave);
    EmergencySave emergency;
    emergency.refresh(rig.editor);
    EXPECT_EQ(emergency.writeNow(), nullptr);
    rig.keys("Alt+z");  // past the save: the history was kept
    EXPECT_EQ(rig.designRow(1), rowWith(1, "ab"));
    EXPECT_TRUE(rig.editor.design.changedSinceSave);
    emergency.refresh(rig.editor);
    EXPECT_NE(emergency.writeNow(), nullptr);
    rig.keys("Alt+y");
    EXPECT_FALSE(rig.editor.design.changedSinceSave);
    rig.keys("Alt+y");
    EXPECT_TRUE(rig.editor.design.changedSinceSave);
}

void writeScreenFileWithFirstRow(const char* name, const std::string& first) {
    std::ofstream out(name, std::ios::binary);
    out << first << std::string(80 - first.size(), ' ') << "\r\n";
    for (int r = 2; r <= 24; ++r) out << std::string(80, ' ') << "\r\n";
}

TEST(UndoKeys, UndoOfALoadBringsBackTheDesignItReplaced) {
    EditorRig rig;
    writeScreenFileWithFirstRow("in.scr", "loaded");
    rig.type("mine");
    moveTo(rig, 7, 9);
    rig.keys("F2 F3");
    rig.type("in.scr");
    rig.keys("Enter");
    ASSERT_EQ(rig.designRow(1), rowWith(1, "loaded"));
    ASSERT_FALSE(rig.editor.design.changedSinceSave);
    ScreenFileRows loaded = rig.designBytes();

    rig.keys("Alt+z");
    EXPECT_EQ(rig.designRow(1), rowWith(1, "mine"));
    EXPECT_TRUE(rig.editor.design.changedSinceSave);
    EXPECT_EQ(rig.cursor(), std::make_pair(7, 9));
    rig.keys("Alt+y");
    expectState(rig, loaded, {1, 1});
    EXPECT_FALSE(rig.editor.design.changedSinceSave);
}

std::string firstRowOfFile(const char* name) {
    std::ifstream in(name, std::ios::binary);
    std::string row(80, '\0');
    in.read(row.data(), static_cast<std::streamsize>(row.size()));
    return row;
}

// Undo of a load gives back the name of the design it brings back, so a save
// then goes to that design's file and never over the file that was loaded.
TEST(UndoKeys, UndoOfALoadGivesBackTheNameAndRedoTheLoadedOne) {
    EditorRig rig;
    writeScreenFileWithFirstRow("victim.scr", "victim");
    rig.type("MINE");
    rig.keys("F2 F2");
    rig.type("mine.scr");
    rig.keys("Enter F2 F3");
    rig.type("victim.scr");
    rig.keys("Enter");
    ASSERT_EQ(rig.designRow(1), rowWith(1, "victim"));

    rig.keys("Alt+z");
    EXPECT_EQ(rig.designRow(1), rowWith(1, "MINE"));
    EXPECT_EQ(rig.editor.files.CurrentFileName, "mine.scr");
    EXPECT_FALSE(rig.editor.design.changedSinceSave) << "MINE is what mine.scr holds";
    rig.keys("F2 F2 Enter");
    EXPECT_EQ(firstRowOfFile("victim.scr"), rowWith(1, "victim"));
    EXPECT_EQ(firstRowOfFile("mine.scr"), rowWith(1, "MINE"));

    rig.keys("Alt+y");
    EXPECT_EQ(rig.designRow(1), rowWith(1, "victim"));
    EXPECT_EQ(rig.editor.files.CurrentFileName, "victim.scr");
}

TEST(UndoKeys, AFailedLoadOrSaveRecordsNothing) {
    EditorRig rig;
    rig.type("x");
    const std::size_t steps = rig.editor.design.history.undoSteps();
    rig.keys("F2 F3");
    rig.type("missing.scr");
    rig.keys("Enter Enter");
    rig.keys("F2 F2");
    rig.type("nodir/x.scr");
    rig.keys("Enter Enter");
    EXPECT_EQ(rig.editor.design.history.undoSteps(), steps);
    EXPECT_TRUE(rig.editor.design.changedSinceSave);
    rig.keys("Alt+z");
    EXPECT_EQ(rig.designRow(1), BlankRow);
    EXPECT_FALSE(rig.editor.design.changedSinceSave);
}

TEST(UndoKeys, InTheSpecialBoxMenuUndoLeavesItAndTheUserScreenKeepsItsKeys) {
    EditorRig rig;
    rig.type("q");
    const std::string mainLabels = rig.row(25);
    rig.keys("F3 Alt+z");
    expectState(rig, blankDesign(), {1, 1});
    EXPECT_EQ(rig.row(25), mainLabels);
    rig.keys("F3 Alt+y");
    EXPECT_EQ(rig.designRow(1), rowWith(1, "q"));
    EXPECT_EQ(rig.row(25), mainLabels);

    // On the user defined screen every key is a box character, an extended one "Ç".
    rig.keys("F3 9 Alt+z");
    EXPECT_EQ(rig.cells(13, 47, 1), "Ç");
    rig.keys("Enter Enter Enter Enter Enter Enter");
    EXPECT_EQ(rig.editor.graphics.SpecialBoxSet.UL, "\x80");
    EXPECT_EQ(rig.designRow(1), rowWith(1, "q"));
}

// In help pages and prompts the keys do what any other key does there.
TEST(UndoKeys, HelpPagesAndPromptsTakeThemAsOtherKeys) {
    EditorRig rig;
    rig.type("q");
    rig.keys("F1 Alt+z");
    EXPECT_EQ(rig.designRow(1), rowWith(1, "q"));
    EditorRig again;
    again.type("q");
    again.keys("F2 F2 Alt+z Alt+y Enter");
    EXPECT_EQ(again.designRow(1), rowWith(1, "q"));
}

// However long, a paste is one step; the next paste and a key from the keyboard,
// typed or trapped, begin steps of their own.
TEST(UndoKeys, APasteIsOneStep) {
    EditorRig rig;
    rig.type("x");
    rig.paste("hello\rworld");  // its second row starts where it did, at column 2
    rig.paste("!!");
    rig.type("?");
    rig.keys("Alt+Del");
    ASSERT_EQ(rig.designRow(1), rowWith(1, "xhello"));
    ASSERT_EQ(rig.designRow(2), BlankRow);
    rig.keys("Alt+z");
    EXPECT_EQ(rig.designRow(2), rowWith(2, "world!!?"));
    rig.keys("Alt+z");
    EXPECT_EQ(rig.designRow(2), rowWith(2, "world!!"));
    rig.keys("Alt+z");
    EXPECT_EQ(rig.designRow(2), rowWith(2, "world"));
    rig.keys("Alt+z");
    EXPECT_EQ(rig.designRow(1), rowWith(1, "x"));
    EXPECT_EQ(rig.designRow(2), BlankRow);
    EXPECT_EQ(rig.cursor(), std::make_pair(1, 2));
    rig.keys("Alt+y");
    EXPECT_EQ(rig.designRow(2), rowWith(2, "world"));
    EXPECT_EQ(rig.cursor(), std::make_pair(2, 7));
}

TEST(UndoKeys, HelpOutputNamesTheKeysAndTheirEscForms) {
    const char* argv[] = {"panelcraftsmith", "--help"};
    std::optional<std::string> help = informationalOutput(2, argv);
    ASSERT_TRUE(help);
    for (const char* text : {"Alt+Z", "Alt+Y", "Alt+A", "Alt+U", "Alt+I", "Esc then the letter"})
        EXPECT_NE(help->find(text), std::string::npos) << text;
}

}  // namespace
}  // namespace pcs
