// Killing or crashing the real program: the design is saved in an emergency file
// and the terminal is left as it was found, for every fatal signal.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/file_fixtures.h"
#include "support/pty_session.h"
#include "support/screen_checks.h"
#include "support/terminal_keys.h"

namespace pcs {
namespace {

using testing::contents;
using testing::PtyOptions;
using testing::PtySession;
using testing::TemporaryDirectory;

// The terminal as it was before the program: cooked, echoing, signals and flow control on.
void expectTerminalRestored(const PtySession& session) {
    termios state{};
    // The master side reports the settings of the terminal the program ran on, so they can still
    // be read after it has ended.
    ASSERT_EQ(tcgetattr(session.master(), &state), 0);
    EXPECT_EQ(state.c_lflag & (ICANON | ECHO | ISIG), static_cast<tcflag_t>(ICANON | ECHO | ISIG));
    EXPECT_EQ(state.c_iflag & IXON, static_cast<tcflag_t>(IXON));
    EXPECT_FALSE(session.screen().altScreen());
    EXPECT_TRUE(session.screen().cursorVisible());
    // The window's title as it was: popped after the push of entering.
    const std::string& output = session.output();
    // ESC [22;0t pushes the title on the terminal's stack and ESC [23;0t pops it. Without a push
    // there would be nothing to compare with.
    ASSERT_NE(output.rfind("\x1b[22;0t"), std::string::npos);
    // Adding 1 turns npos into 0, so a pop that never came counts as the earliest place and fails,
    // where npos itself would pass as the largest number.
    EXPECT_GT(output.rfind("\x1b[23;0t") + 1, output.rfind("\x1b[22;0t") + 1);
}

// The design's bytes as the editor writes them, beginning with the typed text.
void expectCompleteCopy(const std::filesystem::path& path, const std::string& typed) {
    std::string saved = contents(path);
    // The size fits 24 rows of 80 characters, each followed by CR LF: 24 * 82 = 1968, with the
    // last CR LF at 1966. A copy cut short fails here.
    ASSERT_EQ(saved.size(), 1968u) << path;
    EXPECT_EQ(saved.substr(0, typed.size()), typed);
    EXPECT_EQ(saved.substr(1966), "\r\n");
    struct stat status {};
    // lstat does not follow a symbolic link, so a link to a regular file would fail the next
    // check.
    ASSERT_EQ(lstat(path.c_str(), &status), 0);
    EXPECT_TRUE(S_ISREG(status.st_mode));
    // The mask 07777 takes in the set-id and sticky bits too; only the owner may read or write the
    // copy.
    EXPECT_EQ(status.st_mode & 07777, 0600u);
}

bool contains(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

// The name becomes the suffix of the test's name, so it must be unique and hold only characters
// that gtest accepts.
struct FatalSignal {
    int number;
    const char* name;
};

// Past the title pages, the text typed at the top left and shown: a changed design.
bool typeAfterTheTitlePages(PtySession& session, const std::string& text) {
    if (!session.passTitlePages()) return false;
    session.send(text);
    // Callers send their signal only after this wait. A signal that came before the text was taken
    // in could find an unchanged design, for which no file is written.
    return session.waitFor([&] { return session.rowText(1).starts_with(text); });
}

// Holds no state of its own; each value of the list below makes one test, with its own directory
// and process.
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
    // Saving must not hide the cause of death: the parent still sees the signal that was sent.
    EXPECT_EQ(WTERMSIG(*status), signalNumber);
    // The two blanks after the text show that the rest of the row is saved as spaces.
    expectCompleteCopy(directory.path / "panelcraftsmith.save", "kept design  ");
    // Counts the directory's entries: the copy must be the only one.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(directory.path), {}), 1) << "no temporary left";
    expectTerminalRestored(session);
    EXPECT_TRUE(contains(session.output(), "the design was saved in panelcraftsmith.save\r\n"));
}

// Every signal whose default action ends a process, but KILL and STOP.
INSTANTIATE_TEST_SUITE_P(
    EverySignal, EmergencySaveOnFatalSignal,
    ::testing::Values(FatalSignal{SIGHUP, "HUP"}, FatalSignal{SIGTERM, "TERM"}, FatalSignal{SIGINT, "INT"},
                      FatalSignal{SIGQUIT, "QUIT"}, FatalSignal{SIGSEGV, "SEGV"}, FatalSignal{SIGABRT, "ABRT"},
                      FatalSignal{SIGBUS, "BUS"}, FatalSignal{SIGFPE, "FPE"}, FatalSignal{SIGUSR1, "USR1"},
                      FatalSignal{SIGUSR2, "USR2"}, FatalSignal{SIGALRM, "ALRM"}, FatalSignal{SIGVTALRM, "VTALRM"},
                      FatalSignal{SIGPROF, "PROF"}, FatalSignal{SIGXCPU, "XCPU"}, FatalSignal{SIGPWR, "PWR"},
                      FatalSignal{SIGILL, "ILL"}, FatalSignal{SIGTRAP, "TRAP"}, FatalSignal{SIGSYS, "SYS"},
                      FatalSignal{SIGSTKFLT, "STKFLT"}, FatalSignal{SIGPIPE, "PIPE"}, FatalSignal{SIGIO, "IO"},
                      FatalSignal{SIGRTMIN, "RTMIN"}, FatalSignal{SIGRTMAX, "RTMAX"}),
    [](const auto& test) { return std::string(test.param.name); });

// A place that the child (nobody) can write, or not, and nothing else in it.
std::filesystem::path subdirectory(const TemporaryDirectory& directory, const char* name, bool writable) {
    std::filesystem::path path = directory.path / name;
    std::filesystem::create_directory(path);
    // Permissions are set in a second step because the umask may take bits from a new directory.
    // The writable one gets 0777, the other 0755, which lets other users list and enter it but not
    // write.
    std::filesystem::permissions(
        path, writable ? std::filesystem::perms::all
                       : std::filesystem::perms::owner_all | std::filesystem::perms::group_read |
                             std::filesystem::perms::group_exec | std::filesystem::perms::others_read |
                             std::filesystem::perms::others_exec);
    return path;
}

TEST(EmergencySaveOnSignal, WithNoWritableDirectoryNorHomeTheCopyGoesToTheTemporaryDirectory) {
    // Root may write whatever the permission bits say, so the refusal can only be seen as another
    // user, and only root can start the child as one.
    if (geteuid() != 0) GTEST_SKIP() << "needs root to run the editor as nobody";
    TemporaryDirectory directory;
    // The child must be able to pass through this directory to reach the three below it.
    std::filesystem::permissions(directory.path, std::filesystem::perms::all);
    std::filesystem::path work = subdirectory(directory, "work", false);
    std::filesystem::path home = subdirectory(directory, "home", false);
    std::filesystem::path temporary = subdirectory(directory, "tmp", true);
    PtySession session(PtyOptions{.directory = work.string(),
                                  .asNobody = true,
                                  .environment = {{"HOME", home.string()}, {"TMPDIR", temporary.string()}}});
    ASSERT_TRUE(typeAfterTheTitlePages(session, "nowhere"));
    session.signal(SIGTERM);
    ASSERT_TRUE(session.waitForExit());
    expectCompleteCopy(temporary / "panelcraftsmith.save", "nowhere");
    // Both refused places must be empty, without even a started file.
    EXPECT_TRUE(std::filesystem::is_empty(work));
    EXPECT_TRUE(std::filesystem::is_empty(home));
    EXPECT_TRUE(contains(session.output(), "the design was saved in " + (temporary / "panelcraftsmith.save").string()));
    expectTerminalRestored(session);
}

TEST(EmergencySaveOnSignal, AFileSizeLimitLeavesNoShortCopyAndSaysSo) {
    TemporaryDirectory directory;
    // All three places are writable here, so the size limit is the only thing that can make a copy
    // fail.
    std::filesystem::path home = subdirectory(directory, "home", true);
    std::filesystem::path temporary = subdirectory(directory, "tmp", true);
    std::filesystem::path work = subdirectory(directory, "work", true);
    // The full copy takes 1968 bytes, so a limit of 1024 stops it part of the way.
    PtySession session(PtyOptions{.directory = work.string(),
                                  .environment = {{"HOME", home.string()}, {"TMPDIR", temporary.string()}},
                                  .fileSizeLimit = 1024});  // ulimit -f 1
    ASSERT_TRUE(typeAfterTheTitlePages(session, "too big"));
    session.signal(SIGTERM);
    std::optional<int> status = session.waitForExit();
    ASSERT_TRUE(status);
    ASSERT_TRUE(WIFSIGNALED(*status));
    // Writing past the limit raises SIGXFSZ, whose default action would end the program in the
    // middle of its save.
    EXPECT_EQ(WTERMSIG(*status), SIGTERM);  // not SIGXFSZ inside the handler
    for (const auto& place : {work, home, temporary}) EXPECT_TRUE(std::filesystem::is_empty(place)) << place;
    EXPECT_TRUE(contains(session.output(), "the design could not be kept: no copy could be written in full"));
    expectTerminalRestored(session);
}

// True while the child is blocked in write(): its terminal takes no more output.
bool blockedWriting(pid_t child) {
    std::ifstream in("/proc/" + std::to_string(child) + "/syscall");
    long number = -1;
    // The file begins with the number of the system call the process is blocked in. For a running
    // process it holds a word instead, the extraction fails and the answer is false.
    return (in >> number) && number == SYS_write;
}

TEST(EmergencySaveOnSignal, ATerminalThatTakesNoOutputDoesNotHoldTheDyingProgram) {
    TemporaryDirectory directory;
    PtySession session(PtyOptions{.directory = directory.path.string()});
    ASSERT_TRUE(typeAfterTheTitlePages(session, "stuck"));
    // Output stopped as by XOFF on a terminal with flow control: every write blocks.
    termios state{};
    ASSERT_EQ(tcgetattr(session.master(), &state), 0);
    // Only IXON is added to the settings just read, so the editor's other modes stay as it set
    // them.
    state.c_iflag |= IXON;
    ASSERT_EQ(tcsetattr(session.master(), TCSANOW, &state), 0);
    session.sendUnread("\x13\x1b[18~");  // XOFF, then F7: a whole frame to write
    // The signal must find the program stuck in its write, so the test waits until the kernel
    // reports it there.
    ASSERT_TRUE(session.waitFor([&] { return blockedWriting(session.pid()); }));
    session.signal(SIGTERM);
    session.signal(SIGTERM);
    std::optional<int> status = session.waitForExitUnread();
    ASSERT_TRUE(status) << "still alive";
    EXPECT_TRUE(WIFSIGNALED(*status));
    expectCompleteCopy(directory.path / "panelcraftsmith.save", "stuck");
    // Only the line settings are checked: output is stopped, so the sequences that leave the
    // alternate screen cannot be expected to arrive.
    ASSERT_EQ(tcgetattr(session.master(), &state), 0);
    EXPECT_EQ(state.c_lflag & (ICANON | ECHO | ISIG), static_cast<tcflag_t>(ICANON | ECHO | ISIG));
}

TEST(EmergencySaveOnSignal, ANameWithEscapeBytesIsNamedWithoutThem) {
    TemporaryDirectory directory;
    const std::string name = "\x1b]0;owned\x07\x9b.scr";  // would set the terminal's title
    PtySession session(PtyOptions{.arguments = {name}, .directory = directory.path.string()});
    ASSERT_TRUE(session.passTitlePages());
    ASSERT_TRUE(session.waitFor([&] { return session.rowText(25).starts_with("1Help   2File"); }, 12.0));
    session.send("kept");
    ASSERT_TRUE(session.waitFor([&] { return session.rowText(1).starts_with("kept"); }));
    session.signal(SIGTERM);
    ASSERT_TRUE(session.waitForExit());
    // The file keeps the raw bytes of the name; only the message about it is changed.
    expectCompleteCopy(directory.path / (name + ".save"), "kept");
    // The doubled backslashes stand for one printed backslash, so each control byte is expected as
    // four visible characters, such as \x07.
    EXPECT_TRUE(contains(session.output(), "the design was saved in \\x1B]0;owned\\x07\\x9B.scr.save\r\n"));
    // The editor's own title uses ESC ]2; so an ESC ]0; in the output could only come from the
    // file's name.
    EXPECT_FALSE(contains(session.output(), "\x1b]0;"));
}

TEST(EmergencySaveOnSignal, AnUnchangedDesignLeavesNoFile) {
    TemporaryDirectory directory;
    PtySession session(PtyOptions{.directory = directory.path.string()});
    ASSERT_TRUE(session.passTitlePages());
    session.send("\x1b[B");  // a move changes nothing
    // Without this wait the signal could come before the key was read, and the test would not show
    // that a move counts as no change.
    ASSERT_TRUE(session.waitFor([&] { return session.screen().cursor() == std::make_pair(2, 1); }));
    session.signal(SIGHUP);
    ASSERT_TRUE(session.waitForExit());
    EXPECT_TRUE(std::filesystem::is_empty(directory.path));
    expectTerminalRestored(session);
}

TEST(EmergencySaveOnSignal, AnExistingSaveIsNeverOverwritten) {
    TemporaryDirectory directory;
    // The unnamed stream is closed at the end of this statement, so the older file is complete
    // before the editor starts.
    std::ofstream(directory.path / "panelcraftsmith.save") << "older";
    PtySession session(PtyOptions{.directory = directory.path.string()});
    ASSERT_TRUE(typeAfterTheTitlePages(session, "new"));
    session.signal(SIGTERM);
    ASSERT_TRUE(session.waitForExit());
    EXPECT_EQ(contents(directory.path / "panelcraftsmith.save"), "older");
    // A name already taken gets a number after it, and the new design goes there.
    EXPECT_EQ(contents(directory.path / "panelcraftsmith.save.1").substr(0, 3), "new");
}

TEST(EmergencySaveOnSignal, ASecondSignalDuringTheFirstDoesNotLoop) {
    TemporaryDirectory directory;
    PtySession session(PtyOptions{.directory = directory.path.string()});
    ASSERT_TRUE(typeAfterTheTitlePages(session, "x"));
    // The three are sent without a pause, so that later ones can arrive while the first is still
    // being handled.
    session.signal(SIGTERM);
    session.signal(SIGTERM);
    session.signal(SIGHUP);
    std::optional<int> status = session.waitForExit();
    ASSERT_TRUE(status);
    // Which of the signals ends the program is left open.
    EXPECT_TRUE(WIFSIGNALED(*status));
    EXPECT_TRUE(std::filesystem::exists(directory.path / "panelcraftsmith.save"));
    // A second save would find the first name taken and write this file, so its absence shows that
    // the design was saved once.
    EXPECT_FALSE(std::filesystem::exists(directory.path / "panelcraftsmith.save.1"));
    expectTerminalRestored(session);
}

// "Have You Saved": Y ends the program as asked, but a design never saved is
// kept as a fatal signal would keep it; a saved one leaves nothing behind.
TEST(EmergencySaveOnExit, YesWithChangesNeverSavedKeepsTheCopyAndSaysWhere) {
    struct Case {
        const char* name;
        std::string keys;  // after the typed text
        bool kept;
    };
    const Case cases[] = {
        {"never saved", "", true},
        {"saved", std::string(testing::key::F2) + std::string(testing::key::F2) + "kept.scr\r", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TemporaryDirectory directory;
        PtySession session(PtyOptions{.directory = directory.path.string()});
        ASSERT_TRUE(typeAfterTheTitlePages(session, "quit"));
        session.send(c.keys);
        session.send(testing::key::F10);
        // The answer is sent only once the question is on the screen.
        ASSERT_TRUE(session.waitFor([&] { return session.rowContains(22, "Have You Saved (Y/N):"); }));
        session.send("y\r");
        std::optional<int> status = session.waitForExit();
        ASSERT_TRUE(status);
        // Unlike the signal tests, this is a normal end with status 0, even when a copy had to be
        // kept.
        EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0);
        expectTerminalRestored(session);
        bool said = contains(session.output(), "panelcraftsmith: the design was saved in panelcraftsmith.save\r\n");
        // Checked both ways: the message and the file must appear for the design never saved and
        // be absent for the saved one.
        EXPECT_EQ(said, c.kept);
        EXPECT_EQ(std::filesystem::exists(directory.path / "panelcraftsmith.save"), c.kept);
        if (c.kept) expectCompleteCopy(directory.path / "panelcraftsmith.save", "quit");
        EXPECT_FALSE(contains(session.output(), "panelcraftsmith: the design had no"))
            << "no word when nothing was lost";
    }
}

}  // namespace
}  // namespace pcs
