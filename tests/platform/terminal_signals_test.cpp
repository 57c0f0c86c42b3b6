// The fatal-signal handlers in a child process of their own: a stack overflow,
// which leaves no stack to run a handler on, still reaches the emergency hook.
#include "platform/terminal/terminal_signals.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace pcs {
namespace {

int reportPipe = -1;

const char* reportThroughThePipe() {
    constexpr char Word[] = "hook ran";
    [[maybe_unused]] ssize_t ignored = write(reportPipe, Word, sizeof Word - 1);
    return nullptr;
}

// Deeper than any stack limit (the bound only keeps the compiler from calling it
// endless); the volatile array keeps every frame alive.
volatile long recursionLimit = 1L << 40;
[[gnu::noinline]] long recurseDeeply(long depth) {
    volatile char frame[1024];
    frame[0] = static_cast<char>(depth);
    if (depth >= recursionLimit) return frame[0];
    return recurseDeeply(depth + 1) + frame[0];
}

TEST(FatalSignals, AStackOverflowReachesTheEmergencyHook) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(fds[0]);
        reportPipe = fds[1];
        installTerminalSignals();
        setEmergencyHook(reportThroughThePipe);
        _exit(static_cast<int>(recurseDeeply(0)));
    }
    close(fds[1]);
    char report[16] = {};
    ssize_t count = read(fds[0], report, sizeof report - 1);
    close(fds[0]);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_EQ(std::string(report, count > 0 ? static_cast<std::size_t>(count) : 0), "hook ran");
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGSEGV);
}

}  // namespace
}  // namespace pcs
