// A load that takes a while: after half a second its progress shows in the
// prompt box, Esc stops it keeping the design, and keys typed meanwhile are not
// run afterwards. The scripted clock moves on as the load reads it.
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "files/load_progress.h"
#include "platform/pc_keys.h"
#include "platform/terminal/terminal_platform.h"
#include "support/editor_rig.h"
#include "support/file_fixtures.h"

namespace pcs {
namespace {

using testing::EditorRig;
using testing::RigOptions;

constexpr double ClockStep = 0.01;  // seconds per reading of the clock

// Eight megabytes without a line end: 128 chunks of reading.
void makeBigFile(const char* name) {
    std::ofstream out(name, std::ios::binary);
    std::string block(1 << 20, 'A');
    for (int i = 0; i < 8; ++i) out << block;
}

KeyPress keyPressNamed(std::string_view name) { return parseKeyName(name).value(); }

std::string promptInterior(const EditorRig& rig) { return rig.cells(22, 31, 27); }

TEST(LongLoad, ShowsItsProgressAfterHalfASecondAndEscStopsIt) {
    EditorRig rig(RigOptions{.run = [](Editor&) {}});  // no editor loop: the test drives the editor
    PromptBoxLoadProgress progress(rig.editor);
    const std::string before = promptInterior(rig);
    EXPECT_TRUE(progress.goOn(10, 100));
    EXPECT_EQ(promptInterior(rig), before) << "quiet in the first half second";

    rig.platform.advanceClock(0.6);
    EXPECT_TRUE(progress.goOn(50, 100));
    EXPECT_EQ(promptInterior(rig), "Reading 50%  Esc stops     ");

    rig.platform.queueKeys(std::array{keyPressNamed("x"), keyPressNamed("F10")});
    rig.platform.advanceClock(0.1);  // keys are looked at a hundred times a second
    EXPECT_TRUE(progress.goOn(60, 100));
    EXPECT_FALSE(rig.platform.keyWaiting()) << "typed keys are taken and dropped";

    rig.platform.queueKeys(std::array{keyPressNamed("Esc")});
    rig.platform.advanceClock(0.1);
    EXPECT_FALSE(progress.goOn(70, 100));
}

struct LongLoadInTheEditor : ::testing::Test {
    EditorRig rig;
    void SetUp() override {
        makeBigFile("big.scr");
        rig.type("before");
        rig.keys("F2 F2");
        rig.type("old.scr");
        rig.keys("Enter");
        rig.platform.setClockStep(ClockStep);
    }
};

TEST_F(LongLoadInTheEditor, KeysTypedDuringItAreNotRun) {
    rig.keys("F2 F3");
    rig.type("big.scr");
    rig.keys("Enter F10 x");  // typed while the load goes on
    EXPECT_EQ(rig.designRow(1), std::string(80, 'A'));
    EXPECT_EQ(rig.row(1), std::string(80, 'A'));
    EXPECT_EQ(rig.row(22), std::string(80, ' ')) << "no exit question";
    EXPECT_EQ(rig.designRow(2), std::string(80, ' '));
    EXPECT_EQ(rig.row(25).substr(0, 13), "1Help   2File");
    EXPECT_EQ(rig.editor.files.CurrentFileName, "big.scr");
}

TEST_F(LongLoadInTheEditor, EscStopsItKeepingTheDesignAndTheName) {
    rig.keys("F2 F3");
    rig.type("big.scr");
    rig.keys("Enter Esc");
    EXPECT_EQ(rig.designRow(1).substr(0, 7), "before ");
    EXPECT_EQ(rig.row(1).substr(0, 7), "before ");
    EXPECT_EQ(rig.editor.files.CurrentFileName, "old.scr");  // an empty answer to Save cannot replace big.scr
    EXPECT_EQ(rig.row(25).substr(0, 13), "1Help   2File");
}

// On a real terminal the typed bytes must be read in during the load, and a lone
// Esc recognised once its grace time is over: the child loads "forever" until
// the Esc that the test types stops it.
TEST(LongLoad, EscOnARealTerminalStopsIt) {
    int master = -1;
    winsize size{.ws_row = 25, .ws_col = 80, .ws_xpixel = 0, .ws_ypixel = 0};
    pid_t child = forkpty(&master, nullptr, nullptr, &size);
    ASSERT_GE(child, 0);
    if (child == 0) {
        TerminalPlatform terminal;
        Editor editor(terminal);
        PromptBoxLoadProgress progress(editor);
        double giveUp = terminal.now() + 20;
        for (std::uint64_t done = 0; terminal.now() < giveUp; ++done) {
            if (!progress.goOn(done, 1u << 30)) _exit(0);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));  // a chunk's worth of reading
        }
        _exit(1);
    }
    std::string output;
    // Reads for up to that long; once the child has closed its side (it is
    // exiting), only waits, so that a loop of these still takes its time.
    auto readFor = [&](int milliseconds) {
        pollfd ready{.fd = master, .events = POLLIN, .revents = 0};
        char chunk[4096];
        if (poll(&ready, 1, milliseconds) <= 0) return;
        ssize_t count = read(master, chunk, sizeof chunk);
        if (count > 0) output.append(chunk, static_cast<std::size_t>(count));
        else poll(nullptr, 0, milliseconds);
    };
    for (int i = 0; i < 1000 && output.find("Esc stops") == std::string::npos; ++i) readFor(20);
    ASSERT_NE(output.find("Esc stops"), std::string::npos) << "the progress shows";
    ASSERT_EQ(write(master, "\x1b", 1), 1);
    int status = 0;
    for (int i = 0; i < 1000 && waitpid(child, &status, WNOHANG) == 0; ++i) readFor(20);
    close(master);
    if (waitpid(child, &status, WNOHANG) == 0) {
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
        FAIL() << "Esc did not stop the load";
    }
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
}  // namespace pcs
