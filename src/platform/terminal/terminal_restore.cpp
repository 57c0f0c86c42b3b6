#include "platform/terminal/terminal_restore.h"

#include <unistd.h>

#include <array>
#include <atomic>
#include <cstdio>
#include <cerrno>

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
std::atomic<bool> isArmed{false};
std::atomic<bool> isRaw{false};

}  // namespace

void writeToTerminal(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t written = write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

void restoreWindowSizeOnLeaving(int rows, int columns) {
    sizeRestoreLength = 0;
    int length = std::snprintf(sizeRestore.data(), sizeRestore.size(), "\x1b[8;%d;%dt", rows, columns);
    if (length > 0 && static_cast<std::size_t>(length) < sizeRestore.size()) sizeRestoreLength = length;
}

void armTerminal(int fd, const termios& saved, const termios& raw) {
    armed = {fd, saved, raw};
    isArmed = true;
    reenterTerminal();
}

void disarmTerminal() {
    restoreTerminal();
    isArmed = false;
}

void restoreTerminal() {
    if (!isArmed || !isRaw.exchange(false)) return;
    int savedErrno = errno;
    writeToTerminal(armed.fd, RestoreSequence);
    writeToTerminal(armed.fd, std::string_view(sizeRestore.data(), sizeRestoreLength.load()));
    tcsetattr(armed.fd, TCSANOW, &armed.saved);  // not DRAIN: a stuck terminal must not hold a dying program
    errno = savedErrno;
}

void reenterTerminal() {
    if (!isArmed || isRaw.exchange(true)) return;
    int savedErrno = errno;
    tcsetattr(armed.fd, TCSADRAIN, &armed.raw);
    writeToTerminal(armed.fd, EnterSequence);
    errno = savedErrno;
}

}  // namespace pcs
