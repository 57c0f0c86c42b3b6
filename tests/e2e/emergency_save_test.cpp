// Killing or crashing the real program: the design is saved in an emergency file
// and the terminal is left as it was found, for every fatal signal.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <termios.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/file_fixtures.h"
#include "support/pty_session.h"
#include "support/screen_checks.h"

namespace pcs {
namespace {

using testing::PtyOptions;
using testing::PtySession;
using testing::TemporaryDirectory;
using testing::contents;

// The terminal as it was before the program: cooked, echoing, signals and flow control on.
void expectTerminalRestored(const PtySession& session) {
    termios state{};
    ASSERT_EQ(tcgetattr(session.master(), &state), 0);
    EXPECT_EQ(state.c_lflag & (ICANON | ECHO | ISIG), static_cast<tcflag_t>(ICANON | ECHO | ISIG));
    EXPECT_EQ(state.c_iflag & IXON, static_cast<tcflag_t>(IXON));
    EXPECT_FALSE(session.screen().altScreen());
    EXPECT_TRUE(session.screen().cursorVisible());
}

struct FatalSignal {
    int number;
    const char* name;
};

// Past the title pages, the text typed at the top left and shown: a changed design.
bool typeAfterTheTitlePages(PtySession& session, const std::string& text) {
    if (!session.passTitlePages()) return false;
    session.send(text);
    return session.waitFor([&] { return session.rowText(1).starts_with(text); });
}

class EmergencySaveOnFatalSignal : public ::testing::TestWithParam<FatalSignal> {};

TEST_P(EmergencySaveOnFatalSignal, SavesTheChangedDesignAndRestoresTheTerminal) {
    const int signalNumber = GetParam().number;
    TemporaryDirectory directory;
    PtySession session(PtyOptions{.directory = directory.path.string()});
    ASSERT_TRUE(typeAfterTheTitlePages(session, "kept design"));
    session.signal(signalNumber);
    std::optional<int> status = session.waitForExit();
    ASSERT_TRUE(status);
    EXPECT_TRUE(WIFSIGNALED(*status));
    EXPECT_EQ(WTERMSIG(*status), signalNumber);
    std::string saved = contents(directory.path / "panelcraftsmith.save");
    ASSERT_EQ(saved.size(), 1968u);
    EXPECT_EQ(saved.substr(0, 13), "kept design  ");
    EXPECT_EQ(saved.substr(80, 2), "\r\n");
    EXPECT_EQ(std::filesystem::status(directory.path / "panelcraftsmith.save").permissions() &
                  std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    expectTerminalRestored(session);
    EXPECT_NE(session.output().find("saved in panelcraftsmith.save"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(EverySignal, EmergencySaveOnFatalSignal,
                         ::testing::Values(FatalSignal{SIGHUP, "HUP"}, FatalSignal{SIGTERM, "TERM"},
                                           FatalSignal{SIGINT, "INT"}, FatalSignal{SIGQUIT, "QUIT"},
                                           FatalSignal{SIGSEGV, "SEGV"}, FatalSignal{SIGABRT, "ABRT"},
                                           FatalSignal{SIGBUS, "BUS"}, FatalSignal{SIGFPE, "FPE"}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(EmergencySaveOnSignal, AnUnchangedDesignLeavesNoFile) {
    TemporaryDirectory directory;
    PtySession session(PtyOptions{.directory = directory.path.string()});
    ASSERT_TRUE(session.passTitlePages());
    session.send("\x1b[B");  // a move changes nothing
    ASSERT_TRUE(session.waitFor([&] { return session.screen().cursor() == std::make_pair(2, 1); }));
    session.signal(SIGHUP);
    ASSERT_TRUE(session.waitForExit());
    EXPECT_TRUE(std::filesystem::is_empty(directory.path));
    expectTerminalRestored(session);
}

TEST(EmergencySaveOnSignal, AnExistingSaveIsNeverOverwritten) {
    TemporaryDirectory directory;
    std::ofstream(directory.path / "panelcraftsmith.save") << "older";
    PtySession session(PtyOptions{.directory = directory.path.string()});
    ASSERT_TRUE(typeAfterTheTitlePages(session, "new"));
    session.signal(SIGTERM);
    ASSERT_TRUE(session.waitForExit());
    EXPECT_EQ(contents(directory.path / "panelcraftsmith.save"), "older");
    EXPECT_EQ(contents(directory.path / "panelcraftsmith.save.1").substr(0, 3), "new");
}

TEST(EmergencySaveOnSignal, ASecondSignalDuringTheFirstDoesNotLoop) {
    TemporaryDirectory directory;
    PtySession session(PtyOptions{.directory = directory.path.string()});
    ASSERT_TRUE(typeAfterTheTitlePages(session, "x"));
    session.signal(SIGTERM);
    session.signal(SIGTERM);
    session.signal(SIGHUP);
    std::optional<int> status = session.waitForExit();
    ASSERT_TRUE(status);
    EXPECT_TRUE(WIFSIGNALED(*status));
    EXPECT_TRUE(std::filesystem::exists(directory.path / "panelcraftsmith.save"));
    EXPECT_FALSE(std::filesystem::exists(directory.path / "panelcraftsmith.save.1"));
    expectTerminalRestored(session);
}

}  // namespace
}  // namespace pcs
