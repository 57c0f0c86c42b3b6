// The real program on terminals of other sizes than 80x25, and what a terminal
// sends besides keys: mouse reports and bracketed pastes; then what it leaves
// behind. Every step waits for the exact screen it checks.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/file_fixtures.h"
#include "support/labels.h"
#include "support/pty_session.h"
#include "support/screen_checks.h"
#include "support/text.h"

namespace pcs {
namespace {

using namespace testing;

// A left click (press and release) on a terminal cell, as an SGR report.
std::string click(int row, int col, int button = 0) {
    std::string at = std::to_string(button) + ';' + std::to_string(col) + ';' + std::to_string(row);
    return "\x1b[<" + at + 'M' + "\x1b[<" + at + 'm';
}

bool cursorIsAt(const PtySession& session, int row, int col) {
    return session.screen().cursor() == std::make_pair(row, col);
}

// The title pages, their rows `down` rows lower on the terminal.
void passTitlePages(PtySession& session, int down = 0) {
    ASSERT_TRUE(session.waitFor([&] { return session.rowContains(4 + down, "Panelcraftsmith - Version"); }))
        << session.screenText();
    session.send(" ");
    ASSERT_TRUE(session.waitFor([&] { return session.rowContains(19 + down, "Thank You,"); })) << session.screenText();
    session.send(" ");
}

TEST(TerminalView, TwentyFourRowsShowTwentyThreeRowsAndTheLabelLineInEveryMode) {
    PtySession session(PtyOptions{.rows = 24});
    passTitlePages(session);
    session.send("top");
    // On row 1 the view shows rows 1-23 and the label line under them.
    ASSERT_TRUE(session.waitFor([&] {
        return session.rowText(1).starts_with("top ") && session.rowText(24) == labelLineText(MainLabels) &&
               cursorIsAt(session, 1, 4);
    })) << session.screenText();
    EXPECT_NE(session.output().find("\x1b[8;25;80t"), std::string::npos) << "25 rows asked for first";

    session.send(key::F2);  // the file menu is its label line
    ASSERT_TRUE(session.waitFor([&] { return session.rowText(24) == labelLineText(FileMenuLabels); }))
        << session.screenText();
    session.send(key::F10);
    ASSERT_TRUE(session.waitFor([&] { return session.rowText(24) == labelLineText(MainLabels); }))
        << session.screenText();

    std::string toRow24;
    for (int row = 1; row < 24; ++row) toRow24 += key::Down;
    session.send(toRow24 + "end");  // row 24, the last of the design: rows 2-24 and the labels
    ASSERT_TRUE(session.waitFor([&] {
        return session.rowText(23).starts_with("   end") && session.rowText(24) == labelLineText(MainLabels) &&
               cursorIsAt(session, 23, 7);
    })) << session.screenText();
    EXPECT_EQ(session.rowText(1), std::string(80, ' ')) << "row 2 of the design, blank";

    session.send(key::F10);  // the prompt box, rows 21-23, on terminal rows 20-22
    ASSERT_TRUE(session.waitFor([&] { return session.rowContains(21, "Have You Saved (Y/N):"); }))
        << session.screenText();
}

TEST(TerminalView, ASmallWindowFollowsTheCursorWithTheLabelsFittedAndClicksOnWhatItShows) {
    PtySession session(PtyOptions{.rows = 12, .columns = 40});
    // The title page is larger than the view: the arrows move the view over it.
    ASSERT_TRUE(session.waitFor([&] { return session.rowContains(4, "║Panelcraftsmith"); })) << session.screenText();
    std::string pan;
    for (std::string_view step : {key::Right, key::Right, key::Right, key::Down}) pan += step;
    session.send(pan);
    ASSERT_TRUE(session.waitFor([&] { return session.rowContains(3, "║Panelcraftsmith - "); })) << session.screenText();
    session.send(" ");
    ASSERT_TRUE(session.waitFor([&] {
        return session.screenText().find("Panelcraftsmith is free software") != std::string::npos;
    })) << session.screenText();
    session.send(" ");
    // Four cells a label: its number and three letters; the last cell is the mark's (none for 07h).
    const std::string labels = "1Hel2Fil3Alt4Pro5Xin6Dra7Red8GRP9Ini10E ";
    ASSERT_TRUE(session.waitFor([&] { return session.rowText(12) == labels && cursorIsAt(session, 1, 1); }))
        << session.screenText();

    std::string far;
    for (int i = 0; i < 50; ++i) far += key::Right;
    for (int i = 0; i < 15; ++i) far += key::Down;
    session.send(far + "x");  // at row 16, column 51: the view went down and right, then one more for the cursor
    ASSERT_TRUE(session.waitFor([&] { return session.cell(11, 39).glyph == "x" && cursorIsAt(session, 11, 40); }))
        << session.screenText();
    EXPECT_EQ(session.rowText(12), labels);

    session.send(click(5, 10));  // design row 10, column 22
    session.send("y");
    ASSERT_TRUE(session.waitFor([&] { return session.cell(5, 10).glyph == "y" && cursorIsAt(session, 5, 11); }))
        << session.screenText();
    session.send(click(12, 6));  // on "2Fil": the file menu
    ASSERT_TRUE(session.waitFor([&] { return session.rowText(12).starts_with("1Hel2Sav3Loa4Dir"); }))
        << session.screenText();
}

TEST(TerminalView, LargerTerminalFramesTheScreenInItsMiddleAndClicksMapToTheSameCells) {
    PtySession session(PtyOptions{.rows = 30, .columns = 100});
    passTitlePages(session, 2);
    const std::string margin(9, ' ');
    session.send("abc");
    ASSERT_TRUE(session.waitFor([&] {
        return session.rowText(3) == margin + "│abc" + std::string(77, ' ') + "│" + margin &&
               session.rowText(27).starts_with(margin + "│1Help");
    })) << session.screenText();
    std::string edge;
    for (int i = 0; i < 80; ++i) edge += "─";
    EXPECT_EQ(session.rowText(2), margin + "┌" + edge + "┐" + margin);
    EXPECT_EQ(session.rowText(28), margin + "└" + edge + "┘" + margin);

    session.send(click(7, 20));  // display row 5, column 10
    ASSERT_TRUE(session.waitFor([&] { return cursorIsAt(session, 7, 20); })) << session.screenText();
    session.send(click(1, 1) + click(29, 95) + "x");  // off the screen: nothing
    ASSERT_TRUE(session.waitFor([&] {
        return session.rowText(7) == margin + "│" + std::string(9, ' ') + "x" + std::string(70, ' ') + "│" + margin;
    })) << session.screenText();
}

TEST(TerminalView, ClicksOnLabelsPressTheirKeysAndOnTheDesignMoveTheCursorOnly) {
    PtySession session;
    ASSERT_TRUE(session.passTitlePages());
    session.send(click(25, 10));  // "2File"
    ASSERT_TRUE(shows(session, {labelLine(FileMenuLabels)}));
    session.send(click(25, 74));  // "10Main"
    ASSERT_TRUE(shows(session, {labelLine(MainLabels)}));

    session.send(click(10, 40));
    ASSERT_TRUE(session.waitFor([&] { return cursorIsAt(session, 10, 40); })) << session.screenText();
    // The wheel, the middle and right buttons and moving without a button do nothing.
    session.send("\x1b[<64;5;12M\x1b[<65;5;12M" + click(12, 5, 1) + click(12, 5, 2) + "\x1b[<35;6;12M" + "w");
    ASSERT_TRUE(session.waitFor([&] { return session.cell(10, 40).glyph == "w" && cursorIsAt(session, 10, 41); }))
        << session.screenText();
    EXPECT_EQ(session.rowText(12), std::string(80, ' '));
    // A drag with the left button held takes the cursor along; onto the labels it presses nothing.
    session.send("\x1b[<32;6;12M\x1b[<32;10;25M");
    ASSERT_TRUE(session.waitFor([&] { return cursorIsAt(session, 12, 6); })) << session.screenText();
    session.send(click(10, 41));
    ASSERT_TRUE(session.waitFor([&] { return cursorIsAt(session, 10, 41); })) << session.screenText();
    EXPECT_TRUE(shows(session, {labelLine(MainLabels)}));

    // Line draw with the pen down: a click moves without drawing, the pen draws on from there.
    session.send(key::F6);
    session.send(key::F3);
    ASSERT_TRUE(shows(session, {labelLine({"Help", "Dbl", "P-Up", "Redraw", "Xing", "", "", "", "", "Main"})}));
    session.send(click(15, 20));
    ASSERT_TRUE(session.waitFor([&] { return cursorIsAt(session, 15, 20); })) << session.screenText();
    for (int row = 11; row <= 15; ++row) EXPECT_EQ(session.rowText(row), std::string(80, ' ')) << "row " << row;
    session.send(key::Right);
    ASSERT_TRUE(session.waitFor([&] { return cursorIsAt(session, 15, 21); })) << session.screenText();
    EXPECT_NE(session.cell(15, 20).glyph, " ");
}

TEST(TerminalView, BracketedPasteTypesCharactersNeverCommands) {
    PtySession session;
    ASSERT_TRUE(session.passTitlePages());
    const int bellsBefore = session.screen().bells();
    // F10, y, Enter inside the paste; a click, a title string, box and accented letters, and € without a byte.
    session.send(
        "\x1b[200~ab\x1b[21~y\rc\xe2\x94\x8c\xc3\xa9\xe2\x82\xac\x1b[<0;40;10M\x1b]0;t\x07\xe2\x82\xac"
        "d\x1b[201~");
    ASSERT_TRUE(session.waitFor([&] {
        return session.rowText(1).starts_with("aby ") && session.rowText(2).starts_with("c┌é??d ") &&
               cursorIsAt(session, 2, 7);
    })) << session.screenText();
    EXPECT_TRUE(session.waitFor([&] { return session.screen().bells() == bellsBefore + 1; }));
    EXPECT_TRUE(shows(session, {labelLine(MainLabels)}));  // no exit question came
    session.send("e");
    EXPECT_TRUE(session.waitFor([&] { return session.rowText(2).starts_with("c┌é??de "); })) << session.screenText();
    EXPECT_EQ(session.screen().bells(), bellsBefore + 1);
}

TEST(TerminalView, AHundredKilobytePasteIsShownOnceAtItsEnd) {
    PtySession session;
    ASSERT_TRUE(session.passTitlePages());
    constexpr int Cells = 24 * 80;
    constexpr int Letters = 100 * 1024;
    std::string paste;
    for (int i = 0; i < Letters; ++i) paste += static_cast<char>('a' + i % 26);
    const std::size_t outputBefore = session.output().size();
    // In ten pieces with pauses, as a slow link or a busy terminal delivers it.
    session.send("\x1b[200~");
    constexpr std::size_t Pieces = 10;
    for (std::size_t piece = 0; piece < Pieces; ++piece) {
        session.send(std::string_view(paste).substr(piece * paste.size() / Pieces, paste.size() / Pieces));
        session.waitFor([] { return false; }, 0.1);  // reads the output meanwhile
    }
    session.send("\x1b[201~");
    // Typing wraps over the 24 rows: the cursor ends after the cell of the last letter.
    const int row = Letters % Cells / 80 + 1, col = Letters % Cells % 80 + 1;
    const int lastRow = (Letters - 1) % Cells / 80 + 1, lastCol = (Letters - 1) % Cells % 80 + 1;
    ASSERT_TRUE(session.waitFor([&] { return cursorIsAt(session, row, col); }, 20.0)) << session.screenText();
    const char last = static_cast<char>('a' + (Letters - 1) % 26);
    EXPECT_EQ(session.cell(lastRow, lastCol).glyph, std::string(1, last));
    // One frame of 24 rows is under 4 KB; a frame after each piece would be far more.
    EXPECT_LT(session.output().size() - outputBefore, 8u * 1024u);
}

TEST(TerminalView, UnderTheTermOfStItsDelDeletesAndOpensNoHelp) {
    PtySession session(PtyOptions{.term = "st-256color"});
    ASSERT_TRUE(session.passTitlePages());
    session.send("abc" + std::string(key::Left) + std::string(key::Left) + "\x1b[P");  // st's Del
    ASSERT_TRUE(session.waitFor([&] { return session.rowText(1).starts_with("ac ") && cursorIsAt(session, 1, 2); }))
        << session.screenText();
    EXPECT_TRUE(shows(session, {labelLine(MainLabels)}));  // no help page
}

TEST(TerminalView, LeavingRestoresTheSavedModesAndClearsTheScreenFirst) {
    PtySession session;
    ASSERT_TRUE(session.passTitlePages());
    EXPECT_TRUE(session.output().starts_with("\x1b[?1;7;25;1000;1002;1006;1016;1036;2004s\x1b[?1049h"));
    session.send(key::F10);
    ASSERT_TRUE(session.waitFor([&] { return session.rowContains(22, "Have You Saved (Y/N):"); }));
    session.send("y");
    session.send(key::Enter);
    std::optional<int> status = session.waitForExit();
    ASSERT_TRUE(status && WIFEXITED(*status));
    session.drain();
    EXPECT_TRUE(
        session.output().ends_with("\x1b[0m\x1b[0 q\x1b[H\x1b[2J\x1b[?1049l"
                                   "\x1b[?2004l\x1b[?1016l\x1b[?1006l\x1b[?1002l\x1b[?1000l\x1b[?1l\x1b[?25h\x1b[?7h"
                                   "\x1b[?1;7;25;1000;1002;1006;1016;1036;2004r\x1b[23;0t"));
    EXPECT_EQ(session.output().find("\x1b[?1036l"), std::string::npos) << "the user's own Alt setting is kept";
    EXPECT_FALSE(session.screen().altScreen());
}

// The cursor style the terminal reported in time is the one put back, also when
// a slow link cut the answer into pieces; an answer after the device attributes,
// or after a second, is swallowed and the default sent. No piece is ever typed.
TEST(TerminalView, LeavingPutsBackTheCursorStyleTheTerminalReported) {
    struct Case {
        std::string_view name;
        std::vector<std::string> pieces;  // sent 60 ms apart
        double delay;
        std::string_view restored;
    };
    const std::string steadyBlock = "\x1bP1$r2 q\x1b\\", attributes = "\x1b[?62;22c";
    const std::string underline = "\x1bP1$r4 q\x1b\\";
    const Case cases[] = {
        {"answered", {steadyBlock + attributes}, 0.0, "\x1b[2 q"},
        {"attributes first", {attributes + steadyBlock}, 0.0, "\x1b[0 q"},
        {"too late", {steadyBlock + attributes}, 1.2, "\x1b[0 q"},
        {"cut in the string", {"\x1bP1$r", "4 q\x1b\\" + attributes}, 0.0, "\x1b[4 q"},
        {"cut after its ESC", {"\x1b", "P1$r4 q\x1b\\" + attributes}, 0.0, "\x1b[4 q"},
        {"cut in its end", {underline.substr(0, underline.size() - 1), "\\" + attributes}, 0.0, "\x1b[4 q"},
        {"attributes cut", {underline + "\x1b[?6", "2;22c"}, 0.0, "\x1b[4 q"},
        {"in three pieces", {"\x1bP", "1$r4", " q\x1b\\\x1b[>41;379;0c" + attributes}, 0.0, "\x1b[4 q"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PtySession session;
        ASSERT_TRUE(session.waitFor([&] {
            return session.output().find("\x1bP$q q\x1b\\\x1b[>c\x1b[?1016$p\x1b[16t\x1b[c") != std::string::npos;
        }));
        if (c.delay > 0) session.waitFor([] { return false; }, c.delay);
        for (std::size_t piece = 0; piece < c.pieces.size(); ++piece) {
            if (piece > 0) session.waitFor([] { return false; }, 0.06);
            session.send(c.pieces[piece]);
        }
        ASSERT_TRUE(session.waitFor([&] { return session.rowContains(4, "Panelcraftsmith - Version"); }));
        EXPECT_FALSE(session.waitFor([&] { return !session.rowContains(4, "Panelcraftsmith - Version"); }, 0.3))
            << "the first title page stays until a key";
        ASSERT_TRUE(session.passTitlePages());
        session.send("a");
        ASSERT_TRUE(session.waitFor([&] { return cursorIsAt(session, 1, 2); })) << session.screenText();
        EXPECT_TRUE(session.rowText(1).starts_with("a ")) << "nothing of the answer typed";
        session.send(key::F10);
        ASSERT_TRUE(session.waitFor([&] { return session.rowContains(22, "Have You Saved (Y/N):"); }));
        session.send("y");
        session.send(key::Enter);
        ASSERT_TRUE(session.waitForExit());
        session.drain();
        // The typed "a" was never saved, so the emergency copy's line follows the restore.
        EXPECT_TRUE(session.output().ends_with(
            std::string("\x1b[0m") + std::string(c.restored) +
            "\x1b[H\x1b[2J\x1b[?1049l"
            "\x1b[?2004l\x1b[?1016l\x1b[?1006l\x1b[?1002l\x1b[?1000l\x1b[?1l\x1b[?25h\x1b[?7h"
            "\x1b[?1;7;25;1000;1002;1006;1016;1036;2004r\x1b[23;0t"
            "panelcraftsmith: the design was saved in panelcraftsmith.save\r\n"
            "panelcraftsmith: it opens as any design: name it on the command "
            "line, or load it with F2 F3\r\n"));
    }
}

// Whether the mouse reports the program asked for last are on.
bool mouseReportsOn(const std::string& output) {
    std::size_t on = output.rfind("\x1b[?1000h"), off = output.rfind("\x1b[?1000l");
    return on != std::string::npos && (off == std::string::npos || off < on);
}

// GNU screen holds a lone Esc while mouse reports are on: under it none are asked
// for. The environment is the guess; the innermost multiplexer's answer to CSI > c
// (screen 83, tmux 84) is the word.
TEST(TerminalView, UnderGnuScreenNoMouseReportsAreAskedFor) {
    struct Case {
        std::string_view name;
        std::string sty, tmux, answer;
        bool mouse;
    };
    const std::string tmux = "/tmp/tmux-0/default,1,0", attributes = "\x1b[?1;2c";
    const Case cases[] = {
        {"screen", "1.pts-0.host", "", "", false},
        {"tmux inside screen", "1.pts-0.host", tmux, "", true},
        {"neither", "", "", "", true},
        {"screen started in a tmux pane", "1.pts-0.host", tmux, "\x1b[>83;40900;0c" + attributes, false},
        {"tmux started in screen", "1.pts-0.host", tmux, "\x1b[>84;0;0c" + attributes, true},
        {"xterm started in screen", "1.pts-0.host", "", "\x1b[>41;379;0c" + attributes, true},
        {"screen over ssh", "", "", "\x1b[>83;40900;0c" + attributes, false},
        {"no answer but the attributes", "1.pts-0.host", tmux, attributes, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PtySession session(PtyOptions{.environment = {{"STY", c.sty}, {"TMUX", c.tmux}}, .term = "screen"});
        ASSERT_TRUE(session.waitFor([&] { return session.output().find("\x1b[>c") != std::string::npos; }));
        session.send(c.answer);
        ASSERT_TRUE(session.passTitlePages());
        EXPECT_EQ(mouseReportsOn(session.output()), c.mouse);
    }
}

TEST(TerminalView, TooSmallATerminalSaysBothSizesAndLeavesSavingAChangedDesign) {
    for (bool changed : {false, true}) {
        SCOPED_TRACE(changed ? "changed design" : "unchanged design");
        TemporaryDirectory directory;
        PtySession session(PtyOptions{.directory = directory.path.string()});
        ASSERT_TRUE(session.passTitlePages());
        if (changed) {
            session.send("abc");
            ASSERT_TRUE(session.waitFor([&] { return session.rowText(1).starts_with("abc "); }));
        }
        session.resize(11, 60);
        ASSERT_TRUE(session.waitFor([&] {
            return session.rowText(1).starts_with("Panelcraftsmith needs a terminal of at least 40x12;") &&
                   session.rowText(2).starts_with("this one is 60x11.") && session.rowContains(3, "press q to leave");
        })) << session.screenText();
        session.send("q");
        std::optional<int> status = session.waitForExit();
        ASSERT_TRUE(status && WIFEXITED(*status));
        EXPECT_EQ(WEXITSTATUS(*status), 0);
        session.drain();
        const std::filesystem::path saved = directory.path / "panelcraftsmith.save";
        EXPECT_EQ(std::filesystem::exists(saved), changed);
        if (!changed) continue;
        EXPECT_EQ(contents(saved).substr(0, 4), "abc ");
        EXPECT_NE(session.screenText().find("the design was saved in"), std::string::npos) << session.screenText();
    }
}

// Narrower than its lines, the notice is wrapped at blanks: every word is read.
TEST(TerminalView, TheTooSmallNoticeIsWrappedToANarrowTerminal) {
    PtySession session;
    ASSERT_TRUE(session.passTitlePages());
    session.resize(10, 24);
    const std::string notice =
        "Panelcraftsmith needs a terminal of at least 40x12; this one is 24x10. Make it larger, or press q to "
        "leave (a changed design is saved first and its file named).";
    auto shownWords = [&] {
        std::string words;
        for (int row = 1; row <= 10; ++row) {
            std::string text = session.rowText(row);
            text.erase(text.find_last_not_of(' ') + 1);
            if (!text.empty()) words += (words.empty() ? "" : " ") + text;
        }
        return words;
    };
    ASSERT_TRUE(session.waitFor([&] { return shownWords() == notice; })) << session.screenText();
}

}  // namespace
}  // namespace pcs
