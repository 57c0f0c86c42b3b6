#include <gtest/gtest.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <string>

#include "e2e/screen_expectations.h"
#include "support/pty_session.h"

namespace pcs {
namespace {

using testing::MainLabels;
using testing::PtySession;
const std::string Up = "\x1b[A", Down = "\x1b[B", Right = "\x1b[C";

std::string repeated(const std::string& bytes, int times) {
    std::string all;
    for (int i = 0; i < times; ++i) all += bytes;
    return all;
}

bool startsWith(const std::string& text, std::string_view prefix) { return text.starts_with(prefix); }

void waitForStartUp(PtySession& session) {
    ASSERT_TRUE(session.passTitlePages()) << "screen: " << session.rowText(4) << " / " << session.rowText(25);
}

TEST(EditorOnPty, StartsWithTheLabelLineInItsColours) {
    PtySession session;
    waitForStartUp(session);
    expectLabelLine(session, MainLabels);
    EXPECT_TRUE(session.screen().altScreen());
}

TEST(EditorOnPty, LetterTypedInColumn80LandsThereAndTheCursorWraps) {
    PtySession session;
    waitForStartUp(session);
    session.send(repeated(Down, 4) + repeated(Right, 79));
    ASSERT_TRUE(session.waitFor([&] { return session.screen().cursor() == std::make_pair(5, 80); }));
    session.send("x");
    EXPECT_TRUE(session.waitFor([&] { return session.cell(5, 80).glyph == "x"; }));
    EXPECT_TRUE(session.waitFor([&] { return session.screen().cursor() == std::make_pair(6, 1); }));
    EXPECT_EQ(session.rowText(5), std::string(79, ' ') + "x");
}

TEST(EditorOnPty, GarbageFromTheTerminalTypesNothing) {
    PtySession session;
    waitForStartUp(session);
    session.send(testing::TerminalNoise);
    session.send("q");
    ASSERT_TRUE(session.waitFor([&] { return session.screen().cursor() == std::make_pair(1, 2); }));
    session.send("w");
    ASSERT_TRUE(session.waitFor([&] { return session.screen().cursor() == std::make_pair(1, 3); }));
    EXPECT_EQ(session.rowText(1), "qw" + std::string(78, ' '));
    EXPECT_EQ(session.rowText(2), std::string(80, ' '));
}

// The key and a long report in one write: the editor reads the key with the
// report's start, and the rest of the report, which is no key, must not keep the
// typed letter off the screen.
TEST(EditorOnPty, AReportRightAfterAKeyDoesNotHoldBackItsEcho) {
    PtySession session;
    waitForStartUp(session);
    session.send("q\x1b]2;" + std::string(6000, 't') + "\x07");
    EXPECT_TRUE(session.waitFor([&] { return startsWith(session.rowText(1), "q "); })) << session.rowText(1);
}

TEST(EditorOnPty, TerminationRestoresTheTerminal) {
    PtySession session;
    waitForStartUp(session);
    termios raw{};
    ASSERT_EQ(tcgetattr(session.master(), &raw), 0);
    EXPECT_EQ(raw.c_lflag & (ICANON | ECHO | ISIG), 0u);
    session.signal(SIGTERM);
    std::optional<int> status = session.waitForExit();
    ASSERT_TRUE(status);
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
    ASSERT_TRUE(session.waitFor([&] { return startsWith(session.rowText(1), "abc"); }));
    std::size_t before = session.output().size();
    session.signal(SIGTSTP);
    ASSERT_TRUE(session.waitFor([&] { return session.output().find("\x1b[?1049l", before) != std::string::npos; }));
    EXPECT_TRUE(session.waitFor([&] {
        return session.screen().altScreen() && startsWith(session.rowText(1), "abc") &&
               startsWith(session.rowText(25), "1Help");
    }));
    session.send("d");
    EXPECT_TRUE(session.waitFor([&] { return startsWith(session.rowText(1), "abcd"); }));
}

TEST(EditorOnPty, ContinuingAfterAStopRepaintsTheScreen) {
    PtySession session;
    waitForStartUp(session);
    session.send("abc");
    ASSERT_TRUE(session.waitFor([&] { return startsWith(session.rowText(1), "abc"); }));
    session.signal(SIGSTOP);
    std::optional<int> status = session.waitForStop();
    ASSERT_TRUE(status && WIFSTOPPED(*status));
    session.clearEmulator();
    session.signal(SIGCONT);
    EXPECT_TRUE(session.waitFor([&] {
        return startsWith(session.rowText(1), "abc") && startsWith(session.rowText(25), "1Help");
    }));
}

constexpr std::string_view Notice = "Panelcraftsmith needs a terminal of at least 80x24;";

TEST(EditorOnPty, SmallTerminalShowsANoticeAndKeepsTheDesign) {
    PtySession session;
    waitForStartUp(session);
    session.send("abc");
    ASSERT_TRUE(session.waitFor([&] { return startsWith(session.rowText(1), "abc"); }));
    session.resize(23, 80);
    ASSERT_TRUE(session.waitFor([&] {
        return startsWith(session.rowText(1), Notice) && startsWith(session.rowText(2), "this one is 80x23.");
    })) << session.screenText();
    session.send("zz");  // ignored while the screen cannot be shown
    session.resize(25, 80);
    ASSERT_TRUE(session.waitFor([&] { return startsWith(session.rowText(1), "abc "); })) << session.rowText(1);
    EXPECT_TRUE(session.waitFor([&] { return startsWith(session.rowText(25), "1Help"); }));
    session.send("d");
    EXPECT_TRUE(session.waitFor([&] { return startsWith(session.rowText(1), "abcd "); })) << session.rowText(1);
}

TEST(EditorOnPty, SurvivesAStormOfResizes) {
    PtySession session;
    waitForStartUp(session);
    session.send("abc");
    ASSERT_TRUE(session.waitFor([&] { return startsWith(session.rowText(1), "abc"); }));
    const std::array<std::pair<int, int>, 4> sizes = {{{24, 80}, {1, 1}, {60, 200}, {25, 80}}};
    for (int i = 0; i < 50; ++i) {
        auto [rows, columns] = sizes[i % sizes.size()];
        session.resize(rows, columns);
        session.drain();
    }
    session.resize(30, 100);  // larger: the 80x25 screen in the middle, framed
    const std::string margin(9, ' ');
    EXPECT_TRUE(session.waitFor([&] {
        return session.rowText(3) == margin + "│abc" + std::string(77, ' ') + "│" + margin &&
               startsWith(session.rowText(27), margin + "│1Help");
    })) << session.screenText();
    session.send("d");
    EXPECT_TRUE(session.waitFor([&] { return startsWith(session.rowText(3), margin + "│abcd"); }));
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
        _exit(127);
    }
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
    EXPECT_EQ(written, "");
    EXPECT_NE(complaint.find("not a terminal"), std::string::npos);
}

}  // namespace
}  // namespace pcs
