/*
 * Switches one terminal between raw mode and the state it was found in, from ordinary code or from
 * a signal handler. armTerminal records the descriptor and both termios and enters raw mode; after
 * that restoreTerminal and reenterTerminal undo each other, and the isRaw flag turns a repeated
 * call into a no-op. The size and cursor strings are formatted ahead of time, because snprintf is
 * not async-signal-safe and a handler can then simply write them.
 */
#include "platform/terminal/terminal_restore.h"

#include <fcntl.h>
#include <poll.h>
#include <time.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <cstdio>

namespace pcs {
namespace {

struct ArmedTerminal {
    int fd = -1;
    termios saved{};
    termios raw{};
};

ArmedTerminal armed;
// CSI 8 ; rows ; columns t, or empty; written whole before it is read.
std::array<char, 32> sizeRestore{};
std::atomic<std::size_t> sizeRestoreLength{0};
// CSI Ps SP q, the same way.
std::array<char, 16> cursorStyleRestore{};
std::atomic<std::size_t> cursorStyleRestoreLength{0};
std::atomic<bool> mouseReports{true};
std::atomic<bool> isArmed{false};
std::atomic<bool> isRaw{false};

constexpr int RestoreMilliseconds = 250;  // a terminal that reads nothing does not hold a dying program

long millisecondsNow() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000L + now.tv_nsec / 1000000L;
}

}  // namespace

void writeWithoutBlocking(int fd, std::string_view bytes, int milliseconds) {
    int flags = fcntl(fd, F_GETFL);
    if (flags < 0) return;
    // The descriptor is shared with the shell: it gets its flags back before the program dies.
    if (!(flags & O_NONBLOCK)) fcntl(fd, F_SETFL, flags | O_NONBLOCK);
    // One deadline covers the whole call, however many partial writes it takes.
    long until = millisecondsNow() + milliseconds;
    while (!bytes.empty()) {
        ssize_t written = write(fd, bytes.data(), bytes.size());
        if (written > 0) {
            bytes.remove_prefix(static_cast<std::size_t>(written));
            continue;
        }
        // EAGAIN means the terminal's buffer is full and EINTR that a signal came first; both go
        // on to the deadline check and another try, while other errors end the writing.
        if (written < 0 && errno != EINTR && errno != EAGAIN) break;
        long left = until - millisecondsNow();
        if (left <= 0) break;
        pollfd ready{.fd = fd, .events = POLLOUT, .revents = 0};
        poll(&ready, 1, static_cast<int>(left));
    }
    if (!(flags & O_NONBLOCK)) fcntl(fd, F_SETFL, flags);
}

void writeToTerminal(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t written = write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

void restoreWindowSizeOnLeaving(int rows, int columns) {
    // Zeroed before the buffer changes, so a handler that interrupts snprintf finds an empty
    // string, not half a sequence.
    sizeRestoreLength = 0;
    int length = std::snprintf(sizeRestore.data(), sizeRestore.size(), "\x1b[8;%d;%dt", rows, columns);
    // snprintf returns the length it wanted; a sequence that was cut short is left unsent.
    if (length > 0 && static_cast<std::size_t>(length) < sizeRestore.size()) sizeRestoreLength = length;
}

void useMouseReports(MouseReports reports) { mouseReports = reports == MouseReports::On; }

void restoreCursorStyleOnLeaving(int style) {
    constexpr int LastStyle = 6;  // steady bar
    if (style < 0 || style > LastStyle) return;
    cursorStyleRestoreLength = 0;
    int length = std::snprintf(cursorStyleRestore.data(), cursorStyleRestore.size(), "\x1b[%d q", style);
    if (length > 0 && static_cast<std::size_t>(length) < cursorStyleRestore.size()) cursorStyleRestoreLength = length;
}

void armTerminal(int fd, const termios& saved, const termios& raw) {
    armed = {fd, saved, raw};
    // Set only after the struct is filled, since a handler that sees it true goes on to use the
    // descriptor and termios.
    isArmed = true;
    reenterTerminal();
}

void disarmTerminal() {
    // Must come before the flag is cleared: restoreTerminal does nothing once isArmed is false.
    restoreTerminal();
    isArmed = false;
}

void restoreTerminal(RestoreWait wait) {
    // The exchange lets one caller through, so a handler that interrupts a restore does not send
    // the sequences again.
    if (!isArmed || !isRaw.exchange(false)) return;
    int savedErrno = errno;
    const std::string_view sizeBack(sizeRestore.data(), sizeRestoreLength.load());
    std::string_view cursorStyle(cursorStyleRestore.data(), cursorStyleRestoreLength.load());
    if (cursorStyle.empty()) cursorStyle = DefaultCursorStyle;
    // The pen is reset before RestoreSequence clears the screen, as many terminals clear with the
    // current background. The bound applies to each part: three nonempty parts can take about 750
    // ms, four about a second.
    for (std::string_view part : {RestorePen, cursorStyle, RestoreSequence, sizeBack}) {
        if (wait == RestoreWait::Bounded) writeWithoutBlocking(armed.fd, part, RestoreMilliseconds);
        else writeToTerminal(armed.fd, part);
    }
    tcsetattr(armed.fd, TCSANOW, &armed.saved);  // not DRAIN: a stuck terminal must not hold a dying program
    errno = savedErrno;
}

void reenterTerminal() {
    if (!isArmed || isRaw.exchange(true)) return;
    int savedErrno = errno;
    tcsetattr(armed.fd, TCSADRAIN, &armed.raw);
    writeToTerminal(armed.fd, mouseReports ? EnterSequence : EnterSequenceWithoutMouse);
    errno = savedErrno;
}

}  // namespace pcs
