#include "platform/terminal/terminal_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <stdexcept>

#include "platform/terminal/terminal_restore.h"

namespace pcs {
namespace {

constexpr std::array<int, 8> FatalSignals = {SIGTERM, SIGHUP, SIGINT, SIGQUIT, SIGSEGV, SIGABRT, SIGBUS, SIGFPE};

std::atomic<EmergencyHook> emergencyHook{nullptr};
std::atomic<bool> resized{false};
std::atomic<bool> resumed{false};
volatile std::sig_atomic_t dying = 0;
std::array<int, 2> wakePipe = {-1, -1};

void wake() {
    int savedErrno = errno;
    char byte = 0;
    [[maybe_unused]] ssize_t ignored = write(wakePipe[1], &byte, 1);  // a full pipe wakes anyway
    errno = savedErrno;
}

void setHandler(int signal, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    for (int fatal : FatalSignals) sigaddset(&action.sa_mask, fatal);  // a kill waits until the save is done
    action.sa_flags = SA_RESTART;
    sigaction(signal, &action, nullptr);
}

void writeText(const char* text) {
    std::size_t length = 0;
    while (text[length] != '\0') ++length;
    [[maybe_unused]] ssize_t ignored = write(STDERR_FILENO, text, length);
}

// Saves, restores and says where the design went: the way out of every end that
// is not the editor's own.
void saveThenRestore() {
    const char* saved = nullptr;
    if (EmergencyHook hook = emergencyHook.load()) saved = hook();
    restoreTerminal();
    if (saved) {
        writeText("panelcraftsmith: the design was saved in ");
        writeText(saved);
        writeText("\n");
    }
}

void onFatalSignal(int signal) {
    // A second fatal signal while the first is handled (a crash inside the save,
    // another kill) dies at once instead of starting over.
    if (dying) {
        setHandler(signal, SIG_DFL);
        raise(signal);
        return;
    }
    dying = 1;
    saveThenRestore();
    setHandler(signal, SIG_DFL);
    raise(signal);  // delivered as the handler returns, with the default action
}

void onContinue(int /*signal*/) {
    reenterTerminal();
    resumed = true;
    wake();
}

void onStopRequest(int /*signal*/) {
    restoreTerminal();
    setHandler(SIGTSTP, SIG_DFL);
    sigset_t stop;
    sigemptyset(&stop);
    sigaddset(&stop, SIGTSTP);
    sigprocmask(SIG_UNBLOCK, &stop, nullptr);
    raise(SIGTSTP);  // stops here until SIGCONT (an orphaned process group is not stopped at all)
    setHandler(SIGTSTP, onStopRequest);
    onContinue(SIGCONT);
}

void onResize(int /*signal*/) {
    resized = true;
    wake();
}

}  // namespace

void setEmergencyHook(EmergencyHook hook) { emergencyHook = hook; }

void leaveSavingFirst() {
    saveThenRestore();
    std::exit(0);
}

int installTerminalSignals() {
    if (pipe2(wakePipe.data(), O_NONBLOCK | O_CLOEXEC) != 0) throw std::runtime_error("cannot create a pipe");
    for (int signal : FatalSignals) setHandler(signal, onFatalSignal);
    setHandler(SIGTSTP, onStopRequest);
    setHandler(SIGCONT, onContinue);
    setHandler(SIGWINCH, onResize);
    return wakePipe[0];
}

void removeTerminalSignals() {
    for (int signal : FatalSignals) setHandler(signal, SIG_DFL);
    for (int signal : {SIGTSTP, SIGCONT, SIGWINCH}) setHandler(signal, SIG_DFL);
    for (int& fd : wakePipe) {
        if (fd >= 0) close(fd);
        fd = -1;
    }
}

// A handler sets its flag before it writes to the pipe, so the pipe needs draining
// only when a flag was set; that spares a read() on every key.
SignalEvents takeSignalEvents() {
    SignalEvents events{.resized = resized.exchange(false), .resumed = resumed.exchange(false)};
    if (!events.resized && !events.resumed) return events;
    std::array<char, 64> drain;
    while (read(wakePipe[0], drain.data(), drain.size()) > 0) {
    }
    return events;
}

}  // namespace pcs
