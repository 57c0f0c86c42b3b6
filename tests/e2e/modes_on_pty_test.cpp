// Each mode of the real program entered and left once on a pty, as a user at an
// xterm would: the screens and colours it shows, the files it writes, and noise
// from the terminal between the keys that must change nothing.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <string>
#include <vector>

#include "e2e/screen_expectations.h"
#include "support/pty_session.h"

namespace pcs {
namespace {

using namespace testing;

std::string repeated(std::string_view bytes, int times) {
    std::string all;
    for (int i = 0; i < times; ++i) all += bytes;
    return all;
}

void startEditor(PtySession& session) {
    ASSERT_TRUE(session.passTitlePages()) << session.screenText();
}

bool cursorAt(const PtySession& session, int row, int col) {
    return session.screen().cursor() == std::make_pair(row, col);
}

// Sends an answer once its question shows on the row.
void answer(PtySession& session, int row, std::string_view question, std::string_view typed) {
    ASSERT_TRUE(session.waitFor([&] { return session.rowContains(row, question); }))
        << "no \"" << question << "\"\n" << session.screenText();
    session.send(typed);
    session.send(key::Enter);
}

constexpr LabelTexts FileMenuLabels = {"Help", "Save", "Load", "Dir", "", "", "", "", "", "Main"};

TEST(ModesOnPty, FileMenuSavesTheDesignAndLoadsItBack) {
    TemporaryDirectory directory;
    PtySession session(PtyOptions{.directory = directory.path.string()});
    startEditor(session);
    session.send("first design");
    session.send(key::F2);
    waitForLabelLine(session, FileMenuLabels);
    session.send(TerminalNoise);
    session.send(key::F2);
    answer(session, 22, "Filename:", "one.scr");
    waitForLabelLine(session, MainLabels);
    EXPECT_TRUE(session.waitFor([&] { return session.rowText(22) == std::string(80, ' '); }))
        << "the prompt box stays\n" << session.screenText();
    std::string saved = fileContents(directory.path / "one.scr");
    ASSERT_EQ(saved.size(), 1968u);
    EXPECT_EQ(saved.substr(0, 82), "first design" + std::string(68, ' ') + "\r\n");

    session.send(key::Down);
    session.send("second");
    ASSERT_TRUE(session.waitFor([&] { return session.rowText(2).starts_with(std::string(12, ' ') + "second"); }));
    session.send(key::F2);
    waitForLabelLine(session, FileMenuLabels);
    session.send(key::F3);
    session.send(TerminalNoise);
    answer(session, 22, "Filename:", "one.scr");
    waitForLabelLine(session, MainLabels);
    EXPECT_TRUE(session.waitFor([&] { return session.rowText(2) == std::string(80, ' '); })) << session.screenText();
    EXPECT_TRUE(session.rowText(1).starts_with("first design "));
    EXPECT_TRUE(cursorAt(session, 1, 1));
}

TEST(ModesOnPty, ProgrammerExportAsksItsQuestionsAndWritesTheLines) {
    TemporaryDirectory directory;
    PtySession session(PtyOptions{.directory = directory.path.string()});
    startEditor(session);
    session.send("AB");
    ASSERT_TRUE(session.waitFor([&] { return session.rowText(1).starts_with("AB "); }));
    session.send(key::F4);
    answer(session, 3, "Screen type (P = Program export, B = BBS Screen):", "P");
    session.send(TerminalNoise);
    answer(session, 5, "Number Lines (y/n):", "y");
    answer(session, 5, "Start Number:", "10");
    answer(session, 5, "Increment:", "10");
    answer(session, 6, "Right Trim (Y/N):", "Y");
    answer(session, 13, "Begin Lines with:", "PRINT ^,");
    answer(session, 14, "End Lines with:", ";");
    answer(session, 16, "Offset from top for line counter metacharacter (0 = none)", "0");
    answer(session, 18, "Does Screen Line Need to be Quoted (y/n):", "y");
    answer(session, 22, "Filename:", "design.bas");
    ASSERT_TRUE(session.waitFor([&] {
        return session.rowText(1).starts_with("AB ") && session.rowText(3) == std::string(80, ' ');
    })) << "the design is not back\n" << session.screenText();
    expectLabelLine(session, MainLabels);

    std::string exported = fileContents(directory.path / "design.bas");
    std::string expected = " 10 PRINT  1,\"AB\";\r\n";
    for (int row = 2; row <= 24; ++row)
        expected += " " + std::to_string(row * 10) + " PRINT  " + std::to_string(row) + ",\"\";\r\n";
    EXPECT_EQ(exported, expected);
}

// Set 1 and set 2 as the graphics labels show them: two blanks around each character.
LabelTexts setLabels(const std::array<std::string_view, 10>& characters, std::array<std::string, 10>& storage) {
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
    waitForLabelLine(session, set1);
    session.send(key::F1);
    session.send("\x1b" "2");  // Alt+2
    waitForLabelLine(session, set2);
    session.send(TerminalNoise);
    session.send(key::F8);
    ASSERT_TRUE(session.waitFor([&] { return session.rowText(1).starts_with("┌╣ "); })) << session.screenText();

    session.send("\x1bh");  // Alt+H
    ASSERT_TRUE(session.waitFor([&] { return session.rowContains(2, "Graphics Mode Help"); })) << session.screenText();
    expectColours(session, 1, 3, 21, 80, Yellow, Blue);
    expectLabelLine(session, set2);
    session.send(" ");
    ASSERT_TRUE(session.waitFor([&] { return session.rowText(1).starts_with("┌╣ "); })) << session.screenText();
    EXPECT_EQ(session.rowText(2), std::string(80, ' '));
    session.send(key::F1);
    ASSERT_TRUE(session.waitFor([&] { return session.rowText(1).starts_with("┌╣╔ "); })) << session.screenText();
    expectLabelLine(session, set2);

    session.send(key::Esc);
    waitForLabelLine(session, MainLabels);
    session.send("a");
    EXPECT_TRUE(session.waitFor([&] { return session.rowText(1).starts_with("┌╣╔a "); })) << session.screenText();
}

TEST(ModesOnPty, LineDrawDrawsWithThePenAndShowsItsHelp) {
    PtySession session;
    startEditor(session);
    session.send(repeated(key::Down, 9) + repeated(key::Right, 9));
    ASSERT_TRUE(session.waitFor([&] { return cursorAt(session, 10, 10); }));
    session.send(key::F6);
    waitForLabelLine(session, {"Help", "Dbl", "P-Dn", "Redraw", "Xing", "", "", "", "", "Main"});
    session.send(key::F3);
    waitForLabelLine(session, {"Help", "Dbl", "P-Up", "Redraw", "Xing", "", "", "", "", "Main"});
    session.send(TerminalNoise);
    session.send("typed");  // the mode takes no characters
    session.send(repeated(key::Right, 3) + repeated(key::Down, 2));
    ASSERT_TRUE(session.waitFor([&] { return cursorAt(session, 12, 13); })) << session.screenText();
    EXPECT_EQ(session.rowText(10), std::string(9, ' ') + "───┐" + std::string(67, ' '));
    EXPECT_EQ(session.rowText(11), std::string(12, ' ') + "│" + std::string(67, ' '));
    EXPECT_EQ(session.rowText(12), std::string(80, ' '));

    session.send(key::F1);
    ASSERT_TRUE(session.waitFor([&] {
        return session.rowContains(3, "F2 = Single/Double line toggle.") &&
               session.rowContains(24, "Press <SPACE> to return to PANELCRAFTSMITH");
    })) << session.screenText();
    expectColours(session, 1, 3, 21, 80, Yellow, Blue);
    expectColours(session, 24, 20, 24, 61, LightGrey, Black);
    session.send(" ");
    ASSERT_TRUE(session.waitFor([&] { return session.rowText(10).starts_with(std::string(9, ' ') + "───┐"); }))
        << session.screenText();
    EXPECT_EQ(session.rowText(3), std::string(80, ' '));

    session.send(key::F10);
    waitForLabelLine(session, MainLabels);
    session.send("z");
    EXPECT_TRUE(session.waitFor([&] { return session.rowText(12) == std::string(12, ' ') + "z" + std::string(67, ' '); }))
        << session.screenText();
}

TEST(ModesOnPty, SpecialBoxMenuChoosesTheBoxThatAltHomeDraws) {
    PtySession session;
    startEditor(session);
    session.send(key::F3);
    ASSERT_TRUE(session.waitFor([&] { return session.rowContains(3, "│Special Box Selection│"); }))
        << session.screenText();
    EXPECT_EQ(session.rowText(25), std::string(80, ' ')) << "the label line is off in the menu";
    EXPECT_TRUE(session.rowContains(9, "╔║╗") && session.rowContains(9, "╒═╕")) << session.rowText(9);
    EXPECT_TRUE(session.rowContains(17, "║ User Defined ║") && session.rowContains(17, "║ Return to Main ║"));
    session.send(TerminalNoise);
    session.send("2");
    waitForLabelLine(session, MainLabels);

    session.send(repeated(key::Down, 4) + repeated(key::Right, 9));
    ASSERT_TRUE(session.waitFor([&] { return cursorAt(session, 5, 10); }));
    session.send(key::AltHome);
    session.send(repeated(key::Down, 3) + repeated(key::Right, 10));
    ASSERT_TRUE(session.waitFor([&] { return cursorAt(session, 8, 20); }));
    session.send(key::PgDn);
    std::string side = std::string(9, ' ') + "│" + std::string(9, ' ') + "│" + std::string(60, ' ');
    ASSERT_TRUE(session.waitFor([&] { return session.rowText(6) == side; })) << session.screenText();
    EXPECT_EQ(session.rowText(5), std::string(9, ' ') + "╒" + repeated("═", 9) + "╕" + std::string(60, ' '));
    EXPECT_EQ(session.rowText(7), side);
    EXPECT_EQ(session.rowText(8), std::string(9, ' ') + "╘" + repeated("═", 9) + "╛" + std::string(60, ' '));
}

TEST(ModesOnPty, MainHelpShowsTwoPagesInYellowOnBlueAndGivesTheDesignBack) {
    PtySession session;
    startEditor(session);
    session.send(std::string(key::Up) + "kept");  // row 24, outside the first page's box
    ASSERT_TRUE(session.waitFor([&] { return session.rowText(24).starts_with("kept "); }));
    session.send(key::F1);
    ASSERT_TRUE(session.waitFor([&] { return session.rowContains(2, "<< Function Keys >>"); })) << session.screenText();
    expectColours(session, 1, 4, 22, 78, Yellow, Blue);
    EXPECT_TRUE(session.rowText(24).starts_with("kept "));
    expectLabelLine(session, MainLabels);
    session.send(TerminalNoise);
    session.send(key::Down);  // any key turns the page, an arrow too
    ASSERT_TRUE(session.waitFor([&] { return session.rowContains(2, "<< Boxes >>"); })) << session.screenText();
    expectColours(session, 1, 11, 22, 73, Yellow, Blue);
    EXPECT_EQ(session.rowText(24), std::string(80, ' ')) << "the second page stands on a cleared screen";
    session.send(" ");
    ASSERT_TRUE(session.waitFor([&] { return session.rowText(24).starts_with("kept "); })) << session.screenText();
    EXPECT_EQ(session.rowText(2), std::string(80, ' '));
    EXPECT_TRUE(cursorAt(session, 24, 5));
    expectLabelLine(session, MainLabels);
}

TEST(ModesOnPty, ExitQuestionAnsweredYesEndsTheProgramAndRestoresTheTerminal) {
    PtySession session;
    startEditor(session);
    session.send("unsaved");
    session.send(key::F10);
    session.send(TerminalNoise);
    answer(session, 22, "Have You Saved (Y/N):", "y");
    std::optional<int> status = session.waitForExit();
    ASSERT_TRUE(status) << session.screenText();
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << *status;
    EXPECT_FALSE(session.screen().altScreen());
    EXPECT_TRUE(session.screen().cursorVisible());
}

// Keys whose glyphs the screen shows as sent: ASCII and UTF-8 of code page 437.
std::vector<std::string> pastedKeys() {
    const std::vector<std::string> unit = {"P", "a", "s", "t", "e", "d", " ", "╔", "═", "╗", " ",
                                           "1", "2", "3", ",", " ", "░", "▒", "▓", " "};
    constexpr std::size_t PasteBytes = 100 * 1024;
    std::vector<std::string> keys;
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
    session.send(paste);

    // Typing wraps over the 24 rows; each cell keeps the last key typed on it.
    constexpr std::size_t Cells = 24 * 80;
    std::vector<std::string> expected(Cells, " ");
    for (std::size_t i = 0; i < keys.size(); ++i) expected[i % Cells] = keys[i];
    auto rowExpected = [&](int row) {
        std::string text;
        for (int col = 1; col <= 80; ++col) text += expected[(row - 1) * 80 + (col - 1)];
        return text;
    };
    int cursorRow = static_cast<int>(keys.size() % Cells) / 80 + 1;
    int cursorCol = static_cast<int>(keys.size() % Cells) % 80 + 1;
    ASSERT_TRUE(session.waitFor([&] { return cursorAt(session, cursorRow, cursorCol); }, 20.0))
        << session.screenText();
    for (int row = 1; row <= 24; ++row) EXPECT_EQ(session.rowText(row), rowExpected(row)) << "row " << row;

    session.send(key::F10);
    answer(session, 22, "Have You Saved (Y/N):", "y");
    std::optional<int> status = session.waitForExit();
    ASSERT_TRUE(status);
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0);
}

}  // namespace
}  // namespace pcs
