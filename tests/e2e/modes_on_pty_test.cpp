// Each mode of the real program entered and left once on a pty, as a user at an
// xterm would: the screens and colours it shows, the files it writes, and noise
// from the terminal between the keys that must change nothing.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstddef>
#include <string>
#include <vector>

#include "support/file_fixtures.h"
#include "support/pty_session.h"
#include "support/screen_checks.h"
#include "support/text.h"

namespace pcs {
namespace {

using namespace testing;

// The ASSERT macros need a void function, and a failure returns only from this helper: the test is
// marked failed, but its own next lines still run.
void startEditor(PtySession& session) { ASSERT_TRUE(session.passTitlePages()) << session.screenText(); }

// Sends an answer once its question shows on the row.
void answer(PtySession& session, int row, std::string_view question, std::string_view typed) {
    // Waiting for the question keeps the answer from being typed ahead of its prompt. If it does
    // not show, the helper returns and nothing is sent.
    ASSERT_TRUE(shows(session, {rowHas(row, std::string(question))}));
    session.send(typed);
    session.send(key::Enter);
}

TEST(ModesOnPty, FileMenuSavesTheDesignAndLoadsItBack) {
    TemporaryDirectory directory;
    PtySession session(PtyOptions{.directory = directory.path.string()});
    startEditor(session);
    session.send("first design");
    session.send(key::F2);
    ASSERT_TRUE(shows(session, {labelLine(FileMenuLabels)}));
    session.send(TerminalNoise);
    session.send(key::F2);
    answer(session, 22, "Filename:", "one.scr");
    // The file is read once, without waiting, so the screen must first show that the save is over.
    ASSERT_TRUE(shows(session, {labelLine(MainLabels), blankRow(22)})) << "the prompt box stays";
    std::string saved = contents(directory.path / "one.scr");
    // 24 rows of 80 columns, plus CR and LF on each: 24 * 82 = 1968. Rows are saved at full width,
    // so the 12 characters of "first design" are followed by 68 blanks.
    ASSERT_EQ(saved.size(), 1968u);
    EXPECT_EQ(saved.substr(0, 82), "first design" + blanks(68) + "\r\n");

    // Down keeps the column, so "second" starts after 12 blanks on row 2. It makes the screen
    // differ from the saved file, and the blank row 2 checked after loading proves that the old
    // design was replaced, not merged.
    session.send(key::Down);
    session.send("second");
    ASSERT_TRUE(shows(session, {rowStartsWith(2, blanks(12) + "second")}));
    session.send(key::F2);
    ASSERT_TRUE(shows(session, {labelLine(FileMenuLabels)}));
    session.send(key::F3);
    session.send(TerminalNoise);
    answer(session, 22, "Filename:", "one.scr");
    EXPECT_TRUE(
        shows(session, {labelLine(MainLabels), blankRow(2), rowStartsWith(1, "first design "), cursorAt(1, 1)}));
}

TEST(ModesOnPty, ProgrammerExportAsksItsQuestionsAndWritesTheLines) {
    TemporaryDirectory directory;
    PtySession session(PtyOptions{.directory = directory.path.string()});
    startEditor(session);
    session.send("AB");
    ASSERT_TRUE(shows(session, {rowStartsWith(1, "AB ")}));
    session.send(key::F4);
    answer(session, 3, "Screen type (P = Program export, B = BBS Screen):", "P");
    session.send(TerminalNoise);
    // Three questions follow one another on row 5, so only their text tells them apart; the row
    // alone could match the one before.
    answer(session, 5, "Number Lines (y/n):", "y");
    answer(session, 5, "Start Number:", "10");
    answer(session, 5, "Increment:", "10");
    answer(session, 6, "Right Trim (Y/N):", "Y");
    // The caret is replaced by the screen row, written with a blank before it: row 1 gives "PRINT
    // 1," with two blanks.
    answer(session, 13, "Begin Lines with:", "PRINT ^,");
    answer(session, 14, "End Lines with:", ";");
    answer(session, 16, "Offset from top for line counter metacharacter (0 = none)", "0");
    answer(session, 18, "Does Screen Line Need to be Quoted (y/n):", "y");
    answer(session, 22, "Filename:", "design.bas");
    ASSERT_TRUE(shows(session, {rowStartsWith(1, "AB "), blankRow(3), labelLine(MainLabels)}))
        << "the design is not back";

    std::string exported = contents(directory.path / "design.bas");
    std::string expected = " 10 PRINT  1,\"AB\";\r\n";
    for (int row = 2; row <= 24; ++row)
        expected += " " + std::to_string(row * 10) + " PRINT  " + std::to_string(row) + ",\"\";\r\n";
    EXPECT_EQ(exported, expected);
}

// Set 1 and set 2 as the graphics labels show them: two blanks around each character.
LabelTexts setLabels(const std::array<std::string_view, 10>& characters, std::array<std::string, 10>& storage) {
    // The padded texts live in the caller's array. The test gives each set its own, so building
    // the second leaves the first intact.
    LabelTexts labels{};
    for (std::size_t k = 0; k < characters.size(); ++k) {
        storage[k] = "  " + std::string(characters[k]) + "  ";
        labels[k] = storage[k];
    }
    return labels;
}

TEST(ModesOnPty, GraphicsModeTypesTheSetCharactersAndShowsItsHelp) {
    PtySession session;
    startEditor(session);
    std::array<std::string, 10> set1Storage, set2Storage;
    const LabelTexts set1 = setLabels({"┌", "┐", "└", "┘", "─", "│", "├", "┤", "┴", "┬"}, set1Storage);
    const LabelTexts set2 = setLabels({"╔", "╗", "╚", "╝", "═", "║", "╠", "╣", "╩", "╦"}, set2Storage);

    session.send(key::F8);
    ASSERT_TRUE(shows(session, {labelLine(set1)}));
    session.send(key::F1);
    // The literal is split because a hex escape takes every hex digit after it: written as one,
    // the 2 would become part of the escape. The "h" of Alt+H is no hex digit and needs no split.
    session.send(
        "\x1b"
        "2");  // Alt+2
    ASSERT_TRUE(shows(session, {labelLine(set2), rowStartsWith(1, "┌ ")}));
    session.send(TerminalNoise);
    // The key that entered the mode from the main screen now types the eighth character of the
    // chosen set, "╣".
    session.send(key::F8);
    ASSERT_TRUE(shows(session, {rowStartsWith(1, "┌╣ ")}));

    session.send("\x1bh");  // Alt+H
    ASSERT_TRUE(
        shows(session, {rowHas(2, "Graphics Mode Help"), coloursAre(1, 3, 21, 80, Yellow, Blue), labelLine(set2)}));
    // The blank only closes the help. Row 1 is unchanged afterwards, and the next F1 types "╔"
    // right after "╣", so cursor and chosen set both survive.
    session.send(" ");
    ASSERT_TRUE(shows(session, {rowStartsWith(1, "┌╣ "), blankRow(2)}));
    session.send(key::F1);
    ASSERT_TRUE(shows(session, {rowStartsWith(1, "┌╣╔ "), labelLine(set2)}));

    session.send(key::Esc);
    // Seeing the main labels before "a" is sent also keeps the Esc byte from joining it, since Esc
    // followed by a letter reads as Alt plus that letter.
    ASSERT_TRUE(shows(session, {labelLine(MainLabels)}));
    session.send("a");
    EXPECT_TRUE(shows(session, {rowStartsWith(1, "┌╣╔a ")}));
}

TEST(ModesOnPty, LineDrawDrawsWithThePenAndShowsItsHelp) {
    PtySession session;
    startEditor(session);
    session.send(repeated(key::Down, 9) + repeated(key::Right, 9));
    ASSERT_TRUE(shows(session, {cursorAt(10, 10)}));
    session.send(key::F6);
    // The label names what F3 would do next: "P-Dn" means the pen is still up, and it turns to
    // "P-Up" once the pen is down.
    ASSERT_TRUE(shows(session, {labelLine({"Help", "Dbl", "P-Dn", "Redraw", "Xing", "", "", "", "", "Main"})}));
    session.send(key::F3);
    ASSERT_TRUE(shows(session, {labelLine({"Help", "Dbl", "P-Up", "Redraw", "Xing", "", "", "", "", "Main"})}));
    session.send(TerminalNoise);
    session.send("typed");  // the mode takes no characters
    session.send(repeated(key::Right, 3) + repeated(key::Down, 2));
    // A cell is drawn when the pen leaves it. From (10,10), three steps right and two down leave
    // lines in columns 10 to 12, a corner at column 13 and a bar below it; row 12, where the
    // cursor stands, is still blank. Letters accepted from "typed" would break these exact rows.
    ASSERT_TRUE(shows(session, {cursorAt(12, 13), rowIs(10, blanks(9) + "───┐" + blanks(67)),
                                rowIs(11, blanks(12) + "│" + blanks(67)), blankRow(12)}));

    session.send(key::F1);
    // The prompt is 42 characters long, which is why its colours are checked from column 20 to 61,
    // apart from the help box above.
    ASSERT_TRUE(shows(session, {rowHas(3, "F2 = Single/Double line toggle."), coloursAre(1, 3, 21, 80, Yellow, Blue),
                                rowHas(24, "Press <SPACE> to return to PANELCRAFTSMITH"),
                                coloursAre(24, 20, 24, 61, LightGrey, Black)}));
    session.send(" ");
    ASSERT_TRUE(shows(session, {rowStartsWith(10, blanks(9) + "───┐"), blankRow(3), blankRow(24)}));

    session.send(key::F10);
    ASSERT_TRUE(shows(session, {labelLine(MainLabels)}));
    // The letter lands at (12,13), where the pen stopped, so leaving the mode keeps the cursor and
    // gives typing back.
    session.send("z");
    EXPECT_TRUE(shows(session, {rowIs(12, blanks(12) + "z" + blanks(67))}));
}

TEST(ModesOnPty, SpecialBoxMenuChoosesTheBoxThatAltHomeDraws) {
    PtySession session;
    startEditor(session);
    session.send(key::F3);
    ASSERT_TRUE(shows(session, {rowHas(3, "│Special Box Selection│"), rowHas(9, "╔║╗"), rowHas(9, "╒═╕"),
                                rowHas(17, "║ User Defined ║"), rowHas(17, "║ Return to Main ║"), blankRow(25)}))
        << "the label line is off in the menu";
    session.send(TerminalNoise);
    session.send("2");
    ASSERT_TRUE(shows(session, {labelLine(MainLabels)}));

    session.send(repeated(key::Down, 4) + repeated(key::Right, 9));
    ASSERT_TRUE(shows(session, {cursorAt(5, 10)}));
    // The box runs from the cursor at Alt+Home, (5,10), to the cursor at PgDn, (8,20). That leaves
    // 9 cells between the corners and 60 blanks to the right: 9 + 1 + 9 + 1 + 60 = 80.
    session.send(key::AltHome);
    session.send(repeated(key::Down, 3) + repeated(key::Right, 10));
    ASSERT_TRUE(shows(session, {cursorAt(8, 20)}));
    session.send(key::PgDn);
    std::string side = blanks(9) + "│" + blanks(9) + "│" + blanks(60);
    EXPECT_TRUE(shows(session, {rowIs(5, blanks(9) + "╒" + repeated("═", 9) + "╕" + blanks(60)), rowIs(6, side),
                                rowIs(7, side), rowIs(8, blanks(9) + "╘" + repeated("═", 9) + "╛" + blanks(60))}));
}

TEST(ModesOnPty, MainHelpShowsTwoPagesInYellowOnBlueAndGivesTheDesignBack) {
    PtySession session;
    startEditor(session);
    // Up on row 1 wraps to row 24. The first page's box ends at row 22, so the word stays visible
    // there, while the second page clears it.
    session.send(std::string(key::Up) + "kept");  // row 24, outside the first page's box
    ASSERT_TRUE(shows(session, {rowStartsWith(24, "kept ")}));
    session.send(key::F1);
    ASSERT_TRUE(shows(session, {rowHas(2, "<< Function Keys >>"), coloursAre(1, 4, 22, 78, Yellow, Blue),
                                rowStartsWith(24, "kept "), labelLine(MainLabels)}));
    session.send(TerminalNoise);
    session.send(key::Down);  // any key turns the page, an arrow too
    ASSERT_TRUE(shows(session, {rowHas(2, "<< Boxes >>"), coloursAre(1, 11, 22, 73, Yellow, Blue), blankRow(24)}))
        << "the second page stands on a cleared screen";
    session.send(" ");
    EXPECT_TRUE(shows(session, {rowStartsWith(24, "kept "), blankRow(2), cursorAt(24, 5), labelLine(MainLabels)}));
}

TEST(ModesOnPty, ExitQuestionAnsweredYesEndsTheProgramAndRestoresTheTerminal) {
    PtySession session;
    startEditor(session);
    session.send("unsaved");
    session.send(key::F10);
    session.send(TerminalNoise);
    answer(session, 22, "Have You Saved (Y/N):", "y");
    // The result is a raw wait status, so it has to go through WIFEXITED and WEXITSTATUS; it is
    // empty if the program did not end in time.
    std::optional<int> status = session.waitForExit();
    ASSERT_TRUE(status) << session.screenText();
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << *status;
    EXPECT_FALSE(session.screen().altScreen());
    EXPECT_TRUE(session.screen().cursorVisible());
}

// Keys whose glyphs the screen shows as sent: ASCII and UTF-8 of code page 437.
std::vector<std::string> pastedKeys() {
    // One string per key, since a key fills one cell but may take three bytes. The 20 keys are 14
    // of one byte and 6 of three, 32 bytes in all.
    const std::vector<std::string> unit = {"P", "a", "s", "t", "e", "d", " ", "╔", "═", "╗",
                                           " ", "1", "2", "3", ",", " ", "░", "▒", "▓", " "};
    constexpr std::size_t PasteBytes = std::size_t{100} * 1024;
    std::vector<std::string> keys;
    // The limit counts bytes, not keys: 102400 / 32 = 3200 rounds of the unit, or 64000 keys.
    for (std::size_t bytes = 0; bytes < PasteBytes;) {
        const std::string& glyph = unit[keys.size() % unit.size()];
        keys.push_back(glyph);
        bytes += glyph.size();
    }
    return keys;
}

TEST(ModesOnPty, AHundredKilobytePasteIsTypedAndTheEditorStaysResponsive) {
    PtySession session;
    startEditor(session);
    std::vector<std::string> keys = pastedKeys();
    std::string paste;
    for (const std::string& glyph : keys) paste += glyph;
    ASSERT_GE(paste.size(), 100u * 1024u);
    // Sent without bracketed paste marks, so the program gets it as ordinary typing.
    session.send(paste);

    // Typing wraps over the 24 rows; each cell keeps the last key typed on it.
    constexpr std::size_t Cells = std::size_t{24} * 80;
    std::vector<std::string> expected(Cells, " ");
    // Later laps overwrite earlier ones, as on the screen. 64000 keys make 33 full laps of 1920
    // cells and 640 more, so rows 1 to 8 hold the last lap and the rest the one before.
    for (std::size_t i = 0; i < keys.size(); ++i) expected[i % Cells] = keys[i];
    auto rowExpected = [&](int row) {
        std::string text;
        for (int col = 1; col <= 80; ++col) text += expected[(row - 1) * 80 + (col - 1)];
        return text;
    };
    // The cell after the last key: 640 / 80 + 1 gives row 9, and 640 % 80 + 1 gives column 1.
    int cursorRow = static_cast<int>(keys.size() % Cells) / 80 + 1;
    int cursorCol = static_cast<int>(keys.size() % Cells) % 80 + 1;
    std::vector<ScreenCheck> typed{cursorAt(cursorRow, cursorCol)};
    for (int row = 1; row <= 24; ++row) typed.push_back(rowIs(row, rowExpected(row)));
    EXPECT_TRUE(shows(session, typed));

    // Leaving in the usual way shows that keys are still handled after the paste.
    session.send(key::F10);
    answer(session, 22, "Have You Saved (Y/N):", "y");
    std::optional<int> status = session.waitForExit();
    ASSERT_TRUE(status);
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0);
}

}  // namespace
}  // namespace pcs
