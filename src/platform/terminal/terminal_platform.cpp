#include "platform/terminal/terminal_platform.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cmath>
#include <csignal>
#include <ctime>
#include <cstdlib>
#include <exception>
#include <stdexcept>

#include "platform/terminal/terminal_restore.h"
#include "platform/terminal/terminal_signals.h"

namespace pcs {
namespace {

constexpr double EscapeTimeout = 0.035;  // a lone ESC is Esc after this much silence
constexpr std::size_t ReadChunk = 4096;
constexpr std::string_view SmallTerminalNotice = "Panelcraftsmith needs a terminal of at least 80x25";

std::terminate_handler previousTerminate = nullptr;

void restoreThenTerminate() {
    restoreTerminal();
    if (previousTerminate) previousTerminate();
    std::abort();
}

termios rawModeOf(termios mode) {
    mode.c_iflag &= ~(ICRNL | INLCR | IGNCR | IXON | ISTRIP | BRKINT | INPCK);
    mode.c_oflag &= ~OPOST;
    mode.c_lflag &= ~(ICANON | ECHO | ISIG | IEXTEN);  // Ctrl+C, Ctrl+Z, Ctrl+S, Ctrl+Q are keys
    mode.c_cflag |= CS8;
    mode.c_cc[VMIN] = 1;  // read() only runs after poll() saw bytes
    mode.c_cc[VTIME] = 0;
    return mode;
}

}  // namespace

TerminalPlatform::TerminalPlatform() {
    if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
        input_ = output_ = open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
        if (input_ < 0) throw std::runtime_error("not a terminal");
        ownsTerminal_ = true;
    }
    termios saved{};
    if (tcgetattr(input_, &saved) != 0) throw std::runtime_error("not a terminal");
    wakeFd_ = installTerminalSignals();
    previousTerminate = std::set_terminate(restoreThenTerminate);
    armTerminal(input_, saved, rawModeOf(saved));
    takeSignals();
    renderer_.forget();
    frame_.reserve(std::size_t{ScreenRows} * ScreenColumns * 4);
}

TerminalPlatform::~TerminalPlatform() {
    disarmTerminal();
    std::set_terminate(previousTerminate);
    removeTerminalSignals();
    if (ownsTerminal_) close(input_);
}

double TerminalPlatform::now() {
    timespec time{};
    clock_gettime(CLOCK_MONOTONIC, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

bool TerminalPlatform::largeEnough() const { return rows_ >= ScreenRows && columns_ >= ScreenColumns; }

// A resize or a resume: the terminal's contents can no longer be trusted.
void TerminalPlatform::takeSignals() {
    SignalEvents events = takeSignalEvents();
    if (!events.resized && !events.resumed && hasDisplay_) return;
    bool wasLargeEnough = largeEnough();
    winsize size{};
    if (ioctl(output_, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0) {
        rows_ = size.ws_row;
        columns_ = size.ws_col;
    }
    if (!wasLargeEnough && largeEnough()) {  // what was typed at the notice is not for the design
        tcflush(input_, TCIFLUSH);
        decoder_ = KeyDecoder{};
    }
    renderer_.forget();
    renderer_.setTerminalColumns(columns_);
    noticeShown_ = false;
    repaintDue_ = true;
}

void TerminalPlatform::present(const Display& display, FrameKind kind) {
    takeSignals();
    lastDisplay_ = display;
    hasDisplay_ = true;
    show(display, kind);
}

void TerminalPlatform::show(const Display& display, FrameKind kind) {
    frame_.clear();
    if (largeEnough()) {
        renderer_.render(display, kind, frame_);
    } else if (!noticeShown_) {
        frame_ += "\x1b[0m\x1b[?25l\x1b[H\x1b[2J";
        frame_ += SmallTerminalNotice.substr(0, static_cast<std::size_t>(columns_));
        noticeShown_ = true;
    }
    if (bellPending_) frame_ += '\a';
    bellPending_ = false;
    repaintDue_ = false;
    writeToTerminal(output_, frame_);
}

// Bytes waiting are not yet a key: a report or a mouse event decodes to nothing,
// and counting it would hold back the frame of the key before it.
bool TerminalPlatform::keyWaiting() {
    if (decoder_.hasKey()) return true;
    pollfd terminal{.fd = input_, .events = POLLIN, .revents = 0};
    if (poll(&terminal, 1, 0) > 0) readInput();
    return decoder_.hasKey();
}

// Milliseconds until the deadline or the end of an escape sequence's grace time,
// rounded up so a wait never ends just short of it; -1 waits for input alone.
int TerminalPlatform::pollTimeout(std::optional<double> deadline) {
    std::optional<double> until = deadline;
    if (decoder_.holdsIncomplete()) {
        double escapeEnds = lastInputTime_ + EscapeTimeout;
        until = until ? std::min(*until, escapeEnds) : escapeEnds;
    }
    if (!until) return -1;
    double seconds = std::max(0.0, *until - now());
    return static_cast<int>(std::ceil(seconds * 1000.0));
}

std::optional<KeyPress> TerminalPlatform::nextKey(std::optional<double> deadline) {
    for (;;) {
        takeSignals();
        if (repaintDue_ && hasDisplay_) show(lastDisplay_, FrameKind::Full);
        if (largeEnough()) {
            if (auto key = decoder_.take()) return key;
        } else {
            while (decoder_.take()) {  // typed while the screen cannot be seen: ignored
            }
        }
        if (decoder_.holdsIncomplete() && now() >= lastInputTime_ + EscapeTimeout) {
            decoder_.flush();
            continue;
        }
        if (deadline && now() >= *deadline) return std::nullopt;
        std::array<pollfd, 2> waits = {{{.fd = input_, .events = POLLIN, .revents = 0},
                                        {.fd = wakeFd_, .events = POLLIN, .revents = 0}}};
        int ready = poll(waits.data(), waits.size(), pollTimeout(deadline));
        if (ready < 0 && errno != EINTR) throw std::runtime_error("poll failed");
        if (ready > 0 && (waits[0].revents & (POLLIN | POLLHUP | POLLERR))) readInput();
    }
}

void TerminalPlatform::readInput() {
    std::array<char, ReadChunk> chunk;
    ssize_t count = read(input_, chunk.data(), chunk.size());
    if (count < 0 && (errno == EINTR || errno == EAGAIN)) return;
    if (count <= 0) {
        raise(SIGHUP);  // the terminal is gone: end as a hang-up does
        return;
    }
    decoder_.feed(std::string_view(chunk.data(), static_cast<std::size_t>(count)));
    lastInputTime_ = now();
}

}  // namespace pcs
