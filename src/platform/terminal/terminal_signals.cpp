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

// Every signal whose default action ends the process, but SIGKILL and SIGSTOP
// (nothing can catch them) and SIGXFSZ (ignored: a file-size limit must come
// back as an error from write(), not end the program inside a save). The
// real-time signals SIGRTMIN..SIGRTMAX are added to these at run time.
constexpr std::array FatalSignals = {
    SIGTERM, SIGHUP,  SIGINT,  SIGQUIT,   SIGSEGV, SIGABRT, SIGBUS, SIGFPE,    SIGILL,  SIGTRAP, SIGSYS,
    SIGUSR1, SIGUSR2, SIGALRM, SIGVTALRM, SIGPROF, SIGXCPU, SIGPWR, SIGSTKFLT, SIGPIPE, SIGIO,
};
// A stack overflow is a SIGSEGV with no stack left: its handler runs on this one.
constexpr std::size_t AlternateStackSize = std::size_t{64} * 1024;
alignas(16) std::array<char, AlternateStackSize> alternateStack;
// How long a dying program tries to tell a terminal that reads nothing.
constexpr int MessageMilliseconds = 250;

template <typename Action>
void forEachFatalSignal(Action action) {
    for (int signal : FatalSignals) action(signal);
    for (int signal = SIGRTMIN; signal <= SIGRTMAX; ++signal) action(signal);
}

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
    forEachFatalSignal([&](int fatal) { sigaddset(&action.sa_mask, fatal); });  // a kill waits until the save is done
    action.sa_flags = SA_RESTART | SA_ONSTACK;
    sigaction(signal, &action, nullptr);
}

void writeText(const char* text) {
    std::size_t length = 0;
    while (text[length] != '\0') ++length;
    writeWithoutBlocking(STDERR_FILENO, std::string_view(text, length), MessageMilliseconds);
}

void installAlternateStack() {
    stack_t stack{};
    stack.ss_sp = alternateStack.data();
    stack.ss_size = alternateStack.size();
    sigaltstack(&stack, nullptr);
}

// Saves, restores and says where the design went: the way out of every end that
// is not the editor's own. A dying program's restore never waits on the terminal.
void saveThenRestore(RestoreWait wait) {
    const char* report = nullptr;
    if (EmergencyHook hook = emergencyHook.load()) report = hook();
    restoreTerminal(wait);
    if (report) writeText(report);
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
    saveThenRestore(RestoreWait::Bounded);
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
    saveThenRestore(RestoreWait::UntilWritten);
    std::exit(0);
}

int installTerminalSignals() {
    if (pipe2(wakePipe.data(), O_NONBLOCK | O_CLOEXEC) != 0) throw std::runtime_error("cannot create a pipe");
    installAlternateStack();
    std::signal(SIGXFSZ, SIG_IGN);
    forEachFatalSignal([](int signal) { setHandler(signal, onFatalSignal); });
    setHandler(SIGTSTP, onStopRequest);
    setHandler(SIGCONT, onContinue);
    setHandler(SIGWINCH, onResize);
    return wakePipe[0];
}

void removeTerminalSignals() {
    forEachFatalSignal([](int signal) { setHandler(signal, SIG_DFL); });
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
    while (read(wakePipe[0], drain.data(), drain.size()) > 0) {}
    return events;
}

}  // namespace pcs
