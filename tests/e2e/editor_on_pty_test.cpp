/*
 * Runs the built editor on a pseudo-terminal and checks it from outside, through the emulated
 * screen, the raw bytes it wrote, the terminal's line settings and its exit status. A session test
 * gets past the title pages, acts by keys, a signal or a new size, and waits for the screen to
 * show the result, since the program answers in its own time. Two tests note the output length
 * before they act, so that bytes from start-up cannot satisfy their searches. The last test uses
 * no session and gives the program pipes for its output.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <string>

#include "support/pty_session.h"
#include "support/screen_checks.h"
#include "support/text.h"

namespace pcs {
namespace {

using namespace testing;

// Returns void because ASSERT_TRUE leaves the function with a plain return.
void waitForStartUp(PtySession& session) { ASSERT_TRUE(session.passTitlePages()) << session.screenText(); }

TEST(EditorOnPty, StartsWithTheLabelLineInItsColours) {
    PtySession session;
    waitForStartUp(session);
    EXPECT_TRUE(shows(session, {labelLine(MainLabels)}));
    EXPECT_TRUE(session.screen().altScreen());
}

TEST(EditorOnPty, LetterTypedInColumn80LandsThereAndTheCursorWraps) {
    PtySession session;
    waitForStartUp(session);
    // The cursor starts at (1, 1), so 4 downs reach row 5 and 79 rights reach column 80.
    session.send(repeated(key::Down, 4) + repeated(key::Right, 79));
    ASSERT_TRUE(shows(session, {cursorAt(5, 80)}));
    session.send("x");
    EXPECT_TRUE(shows(session, {rowIs(5, blanks(79) + "x"), cursorAt(6, 1)}));
}

TEST(EditorOnPty, GarbageFromTheTerminalTypesNothing) {
    PtySession session;
    waitForStartUp(session);
    session.send(TerminalNoise);
    // Noise that types nothing leaves nothing to wait for, so a letter is sent behind it: the
    // cursor at (1, 2) shows that the letter was read and that it alone moved the cursor.
    session.send("q");
    ASSERT_TRUE(shows(session, {cursorAt(1, 2)}));
    session.send("w");
    EXPECT_TRUE(shows(session, {cursorAt(1, 3), rowIs(1, "qw" + blanks(78)), blankRow(2)}));
}

// The key and a long report in one write: the editor reads the key with the
// report's start, and the rest of the report, which is no key, must not keep the
// typed letter off the screen.
TEST(EditorOnPty, AReportRightAfterAKeyDoesNotHoldBackItsEcho) {
    PtySession session;
    waitForStartUp(session);
    session.send("q\x1b]2;" + std::string(6000, 't') + "\x07");
    // The blank after the q matters: none of the report's 6000 letters may land in the design.
    EXPECT_TRUE(shows(session, {rowStartsWith(1, "q ")}));
}

// The title names the cursor's place, but only once the keys pause: typing
// sends no title bytes, and the place after the last key comes once.
TEST(EditorOnPty, TheTitleFollowsTheCursorOnceTheKeysPause) {
    PtySession session;
    waitForStartUp(session);
    // Three letters typed from column 1 leave the cursor in column 4, the only place a title may
    // name here.
    const std::string settled = "\x1b]2;panelcraftsmith - 80x24 - Row 1 Col 4\a";
    const std::size_t before = session.output().size();
    session.send("abc");
    ASSERT_TRUE(shows(session, {cursorAt(1, 4)}));
    const std::string typed = session.output().substr(before);
    EXPECT_EQ(typed.find("\x1b]2;"), std::string::npos) << "a title sent with the typed letters";
    ASSERT_TRUE(session.waitFor([&] { return session.output().find(settled, before) != std::string::npos; }));
    session.drain();
    const std::string after = session.output().substr(before);
    // Equal positions mean that the first title sent after the typing is already the settled one;
    // the next search starts one byte past it and must find no second.
    EXPECT_EQ(after.find("\x1b]2;"), after.find(settled));
    EXPECT_EQ(after.find("\x1b]2;", after.find(settled) + 1), std::string::npos) << "the title sent twice";
}

TEST(EditorOnPty, TerminationRestoresTheTerminal) {
    PtySession session;
    waitForStartUp(session);
    termios raw{};
    // On Linux the master side reports the settings of the terminal the program runs on, so raw
    // mode can be read from here.
    ASSERT_EQ(tcgetattr(session.master(), &raw), 0);
    EXPECT_EQ(raw.c_lflag & (ICANON | ECHO | ISIG), 0u);
    session.signal(SIGTERM);
    std::optional<int> status = session.waitForExit();
    ASSERT_TRUE(status);
    // The program must die of the signal itself, not exit with a code, so that its parent sees the
    // true cause.
    EXPECT_TRUE(WIFSIGNALED(*status) && WTERMSIG(*status) == SIGTERM);
    EXPECT_NE(session.output().find("\x1b[?1049l"), std::string::npos);
    EXPECT_FALSE(session.screen().altScreen());
    EXPECT_TRUE(session.screen().cursorVisible());
    termios restored{};
    ASSERT_EQ(tcgetattr(session.master(), &restored), 0);
    EXPECT_EQ(restored.c_lflag & (ICANON | ECHO | ISIG), static_cast<tcflag_t>(ICANON | ECHO | ISIG));
}

// The test's pty session is an orphaned process group, where SIGTSTP does not stop;
// the terminal is left and entered again all the same.
TEST(EditorOnPty, StopRequestLeavesTheTerminalAndComesBack) {
    PtySession session;
    waitForStartUp(session);
    session.send("abc");
    ASSERT_TRUE(shows(session, {rowStartsWith(1, "abc")}));
    std::size_t before = session.output().size();
    session.signal(SIGTSTP);
    // Searching from the noted length finds only a leave of the alternate screen that follows the
    // signal.
    ASSERT_TRUE(session.waitFor([&] { return session.output().find("\x1b[?1049l", before) != std::string::npos; }));
    EXPECT_TRUE(shows(session, {holds("back on the alternate screen", [&] { return session.screen().altScreen(); }),
                                rowStartsWith(1, "abc"), labelLine(MainLabels)}));
    session.send("d");
    EXPECT_TRUE(shows(session, {rowStartsWith(1, "abcd")}));
}

TEST(EditorOnPty, ContinuingAfterAStopRepaintsTheScreen) {
    PtySession session;
    waitForStartUp(session);
    session.send("abc");
    ASSERT_TRUE(shows(session, {rowStartsWith(1, "abc")}));
    // SIGSTOP cannot be caught, so the editor gets no chance to prepare for the stop.
    session.signal(SIGSTOP);
    std::optional<int> status = session.waitForStop();
    ASSERT_TRUE(status && WIFSTOPPED(*status));
    // The emulator is emptied while the editor is stopped, so whatever it shows later was written
    // after SIGCONT.
    session.clearEmulator();
    session.signal(SIGCONT);
    EXPECT_TRUE(shows(session, {rowStartsWith(1, "abc"), labelLine(MainLabels)}));
}

constexpr std::string_view Notice = "Panelcraftsmith needs a terminal of at least 40x12;";

TEST(EditorOnPty, SmallTerminalShowsANoticeAndKeepsTheDesign) {
    PtySession session;
    waitForStartUp(session);
    session.send("abc");
    ASSERT_TRUE(shows(session, {rowStartsWith(1, "abc")}));
    // Rows come first here, while the notice names columns first: 11 rows, one too few, read as
    // 80x11.
    session.resize(11, 80);
    ASSERT_TRUE(shows(session, {rowStartsWith(1, std::string(Notice)), rowStartsWith(2, "this one is 80x11.")}));
    session.send("zz");  // ignored while the screen cannot be shown
    session.resize(25, 80);
    // The blank after abc shows that the zz was dropped, not kept for later.
    ASSERT_TRUE(shows(session, {rowStartsWith(1, "abc "), labelLine(MainLabels)}));
    session.send("d");
    EXPECT_TRUE(shows(session, {rowStartsWith(1, "abcd ")}));
}

TEST(EditorOnPty, SurvivesAStormOfResizes) {
    PtySession session;
    waitForStartUp(session);
    session.send("abc");
    ASSERT_TRUE(shows(session, {rowStartsWith(1, "abc")}));
    const std::array<std::pair<int, int>, 4> sizes = {{{24, 80}, {1, 1}, {60, 200}, {25, 80}}};
    // The last round has i = 49, and 49 % 4 = 1 picks 1x1, so the resize after the loop starts
    // from a size too small for the screen.
    for (int i = 0; i < 50; ++i) {
        auto [rows, columns] = sizes[i % sizes.size()];
        session.resize(rows, columns);
        session.drain();
    }
    session.resize(30, 100);  // larger: the 80x25 screen in the middle, framed
    // 100 columns leave 20 beside the screen, 10 on each side, one of them for the frame. 30 rows
    // leave 5, so the design's row 1 lands on row 3 and the label line, row 25, on row 27.
    const std::string margin = blanks(9);
    EXPECT_TRUE(shows(session, {rowIs(3, margin + "│abc" + blanks(77) + "│" + margin),
                                rowStartsWith(27, margin + "│" + labelLineText(MainLabels))}));
    session.send("d");
    EXPECT_TRUE(shows(session, {rowStartsWith(3, margin + "│abcd")}));
}

TEST(EditorOnPty, RefusesToRunWithoutATerminal) {
    std::array<int, 2> output{}, errors{};
    ASSERT_EQ(pipe(output.data()), 0);
    ASSERT_EQ(pipe(errors.data()), 0);
    pid_t child = fork();
    if (child == 0) {
        dup2(output[1], STDOUT_FILENO);
        dup2(errors[1], STDERR_FILENO);
        execl(PCS_BINARY, PCS_BINARY, static_cast<char*>(nullptr));
        // Reached only if execl fails; _exit keeps the child from running the test program's own
        // exit handlers.
        _exit(127);
    }
    // With a write end still open in the parent, the read loops below would never see the end of
    // the pipe.
    close(output[1]);
    close(errors[1]);
    std::string written, complaint;
    std::array<char, 256> chunk;
    for (ssize_t n; (n = read(output[0], chunk.data(), chunk.size())) > 0;) written.append(chunk.data(), n);
    for (ssize_t n; (n = read(errors[0], chunk.data(), chunk.size())) > 0;) complaint.append(chunk.data(), n);
    int status = 0;
    waitpid(child, &status, 0);
    close(output[0]);
    close(errors[0]);
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_NE(WEXITSTATUS(status), 0);
    // The refusal goes to the error stream alone, so not one control sequence may reach the
    // output.
    EXPECT_EQ(written, "");
    EXPECT_NE(complaint.find("not a terminal"), std::string::npos);
}

}  // namespace
}  // namespace pcs
