#include "platform/terminal/terminal_platform.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <exception>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/pc_keys.h"
#include "platform/terminal/clipboard_sequence.h"
#include "platform/terminal/terminal_restore.h"
#include "platform/terminal/terminal_signals.h"
#include "platform/terminal/title_sequence.h"
#include "platform/terminal/wrapped_lines.h"

namespace pcs {
namespace {

constexpr double EscapeTimeout = 0.035;  // a lone ESC is Esc after this much silence
constexpr double PasteSilence = 0.5;     // a paste this long without a byte has lost its end marker
// A title that changes (it names the cursor's place) is sent once the keys pause
// this long, so typing and moving cost no title bytes.
constexpr double TitleSettle = 0.5;
constexpr std::size_t ReadChunk = 4096;
// The start's queries are answered in a round trip; over a slow link the answers
// come late and in pieces. Until the last answer, or this long, whatever is held
// waits for them, and a cursor style or multiplexer answered is taken.
constexpr double AnswerWait = 1.0;
constexpr double AnswerSilence = 0.5;  // the start of an answer this long without a byte is given up

// The notice's paragraphs, each wrapped to the terminal's width; the size seen is put in after the first.
constexpr std::array<std::string_view, 2> SmallTerminalNotice = {
    "Panelcraftsmith needs a terminal of at least 40x12;",
    "Make it larger, or press q to leave (a changed design is saved first and its file named)."};

bool leavesTheNotice(const KeyPress& key) {
    constexpr KeyPress F10 = *parseKeyName("F10"), CtrlC = *parseKeyName("Ctrl+C"), Esc = *parseKeyName("Esc");
    if (key.source != KeySource::Keyboard) return false;
    return key.ascii == 'q' || key.ascii == 'Q' || key.ascii == CtrlC.ascii || key.ascii == Esc.ascii ||
           (key.ascii == 0 && key.extended == F10.extended);
}

// The arrow keys, as steps of the view over a page: rows, then columns.
std::optional<std::pair<int, int>> viewStepOf(const KeyPress& key) {
    struct Step {
        std::string_view key;
        int rows, columns;
    };
    constexpr std::array<Step, 4> Steps = {{{"Up", -1, 0}, {"Down", 1, 0}, {"Left", 0, -1}, {"Right", 0, 1}}};
    if (key.source != KeySource::Keyboard) return std::nullopt;
    for (const Step& step : Steps)
        if (key == pressOf(*findPcKey(step.key), NoModifier)) return std::pair(step.rows, step.columns);
    return std::nullopt;
}

std::string_view environment(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr ? value : "";
}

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
    const char* term = std::getenv("TERM");
    family_ = terminalFamilyOf(term ? term : "");
    decoder_ = KeyDecoder{family_};
    // GNU screen erases without the pen's background (tmux, which says screen too, with it).
    bool screen = term && std::string_view(term).starts_with("screen") && std::getenv("TMUX") == nullptr;
    renderer_.setClearPaintsBackground(!screen);
    wakeFd_ = installTerminalSignals();
    previousTerminate = std::set_terminate(restoreThenTerminate);
    multiplexer_ = multiplexerOfEnvironment(environment("STY"), environment("TMUX"));
    useMouseReports(multiplexer_ == Multiplexer::GnuScreen ? MouseReports::Off : MouseReports::On);
    armTerminal(input_, saved, rawModeOf(saved));
    writeToTerminal(output_, StartQueries);
    answersAskedAt_ = now();
    pixelProbe_ = PixelPointerProbe(*answersAskedAt_);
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

bool TerminalPlatform::largeEnough() const { return rows_ >= FewestViewRows && columns_ >= FewestViewColumns; }

// A resize or a resume: the terminal's contents can no longer be trusted.
void TerminalPlatform::takeSignals() {
    SignalEvents events = takeSignalEvents();
    if (!events.resized && !events.resumed && hasDisplay_) return;
    bool wasLargeEnough = largeEnough();
    winsize size{};
    if (ioctl(output_, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0) {
        rows_ = size.ws_row;
        columns_ = size.ws_col;
        windowCell_ = cellOfWindow(size.ws_xpixel, size.ws_ypixel, columns_, rows_);
    }
    // One row short: ask for the 25th (most terminals refuse; the view is the way then),
    // and where it was granted give the row back on leaving.
    if (resizeAsked_ == ResizeAsked::Not && rows_ == ScreenRows - 1 && columns_ >= ScreenColumns) {
        writeToTerminal(output_, "\x1b[8;" + std::to_string(ScreenRows) + ';' + std::to_string(columns_) + 't');
        resizeAsked_ = ResizeAsked::Waiting;
    } else if (resizeAsked_ == ResizeAsked::Waiting && events.resized) {
        if (rows_ == ScreenRows) restoreWindowSizeOnLeaving(ScreenRows - 1, columns_);
        resizeAsked_ = ResizeAsked::Answered;
    }
    if (!wasLargeEnough && largeEnough()) {  // what was typed at the notice is not for the design
        tcflush(input_, TCIFLUSH);
        decoder_ = KeyDecoder{family_};
        keys_.clear();
    }
    if (events.resized) keys_.push_back(windowResized());  // the editor fits its display anew
    renderer_.forget();
    if (events.resumed && !title_.empty()) titlePending_ = true;  // the shell may have named the window since
    noticeShown_ = false;
    repaintDue_ = true;
    if (events.resumed && pixelReportsOn_) writeToTerminal(output_, PixelReportsOn);  // the enter sequence set 1006
    usePixelReports();  // a new decoder, or cells of a new size
}

void TerminalPlatform::present(const Display& display, FrameKind kind) {
    takeSignals();
    lastDisplay_ = display;
    hasDisplay_ = true;
    show(display, kind);
}

// The view that keeps the focus in sight, centred on the terminal.
Viewport TerminalPlatform::viewportOfView() const {
    return {.firstRow = 1,
            .lastRow = view_.rows(),
            .top = (rows_ - view_.rows()) / 2 + 1,
            .left = (columns_ - view_.columns()) / 2 + 1,
            .terminalRows = rows_,
            .terminalColumns = columns_,
            .columns = view_.columns()};
}

void TerminalPlatform::showNotice() {
    frame_ += "\x1b[0m\x1b[?25l\x1b[H\x1b[2J";
    std::string seen = "this one is " + std::to_string(columns_) + 'x' + std::to_string(rows_) + '.';
    std::array<std::string_view, SmallTerminalNotice.size() + 1> paragraphs = {SmallTerminalNotice[0], seen,
                                                                               SmallTerminalNotice[1]};
    std::vector<std::string> wrapped = wrappedLines(paragraphs, columns_);
    for (std::size_t i = 0; i < wrapped.size() && i < static_cast<std::size_t>(rows_); ++i) {
        if (i > 0) frame_ += "\r\n";
        frame_ += wrapped[i];
    }
    noticeShown_ = true;
}

void TerminalPlatform::copyToClipboard(std::string_view utf8) {
    clipboardPending_ = clipboardSequence(utf8, multiplexer_);
}

void TerminalPlatform::setTitle(std::string_view utf8) {
    std::string sequence = titleSequence(utf8);
    if (sequence == title_) return;
    const bool first = title_.empty();
    title_ = std::move(sequence);
    if (first) titlePending_ = true;  // the window is named with the first frame
    else titleDueAt_ = now() + TitleSettle;
}

// A changed title whose keys have paused goes out between frames.
void TerminalPlatform::sendSettledTitle() {
    if (!titleDueAt_ || now() < *titleDueAt_) return;
    titleDueAt_.reset();
    writeToTerminal(output_, title_);
}

void TerminalPlatform::show(const Display& display, FrameKind kind) {
    frame_.clear();
    frame_ += clipboardPending_;
    clipboardPending_.clear();
    if (std::exchange(titlePending_, false)) {
        frame_ += title_;
        titleDueAt_.reset();
    }
    if (largeEnough()) {
        view_.follow(display, rows_, columns_);
        renderer_.setViewport(viewportOfView());
        renderer_.render(view_.project(display), kind, frame_);
    } else if (!noticeShown_) {
        showNotice();
    }
    if (bellPending_) frame_ += '\a';
    bellPending_ = false;
    repaintDue_ = false;
    writeToTerminal(output_, frame_);
}

// The decoded keys, with a click's or a wheel's terminal cell turned into the display
// cell under it (a press or drag off the display is nothing; a wheel turned or a
// button let go there has no cell), so that keyWaiting counts keys only.
void TerminalPlatform::takeDecodedKeys() {
    while (std::optional<KeyPress> key = decoder_.take()) {
        const bool pointer = key->source == KeySource::Click || key->source == KeySource::Wheel;
        std::optional<TerminalPosition> cell;
        if (pointer)
            if (auto shown = renderer_.viewport().cellAt({key->row, key->col})) cell = view_.displayCell(*shown);
        const bool keptOffTheDisplay = key->source == KeySource::Wheel || key->released;
        if (pointer && !cell && !keptOffTheDisplay) continue;
        if (pointer) {
            key->row = static_cast<std::uint8_t>(cell ? cell->row : 0);
            key->col = static_cast<std::uint8_t>(cell ? cell->col : 0);
        }
        keys_.push_back(*key);
    }
}

// Bytes waiting are not yet a key: a report or a mouse event decodes to nothing,
// and counting it would hold back the frame of the key before it. The rest of a
// paste is: its end always comes as a key (pasteEnd), so it is shown once, at its end.
// Nor is an arrow over a page: it may only move the view, over the display that
// is about to be presented.
bool TerminalPlatform::keyWaiting() {
    if (keys_.empty()) {
        pollfd terminal{.fd = input_, .events = POLLIN, .revents = 0};
        if (poll(&terminal, 1, 0) > 0) readInput();
    }
    if (decoder_.pasting()) return true;
    return !keys_.empty() && !(view_.showsPage() && viewStepOf(keys_.front()));
}

// Milliseconds until the deadline or the end of an escape sequence's grace time,
// rounded up so a wait never ends just short of it; -1 waits for input alone.
int TerminalPlatform::pollTimeout(std::optional<double> deadline) {
    std::optional<double> until = deadline;
    auto endsBy = [&](double time) { until = until ? std::min(*until, time) : time; };
    if (decoder_.holdsIncomplete()) endsBy(incompleteEndsAt());
    if (decoder_.pasting()) endsBy(lastInputTime_ + PasteSilence);
    if (titleDueAt_) endsBy(*titleDueAt_);
    if (!until) return -1;
    double seconds = std::max(0.0, *until - now());
    return static_cast<int>(std::ceil(seconds * 1000.0));
}

std::optional<KeyPress> TerminalPlatform::nextKey(std::optional<double> deadline) {
    for (;;) {
        takeSignals();
        if (repaintDue_ && hasDisplay_) show(lastDisplay_, FrameKind::Full);
        if (largeEnough() && !keys_.empty()) {
            KeyPress key = keys_.front();
            keys_.pop_front();
            if (!movesTheView(key)) return key;
            continue;
        }
        for (; !largeEnough() && !keys_.empty(); keys_.pop_front())  // typed while the screen cannot be seen: ignored
            if (leavesTheNotice(keys_.front())) leaveSavingFirst();
        if (decoder_.pasting() && now() >= lastInputTime_ + PasteSilence) {
            decoder_.endPaste();
            takeDecodedKeys();
            continue;
        }
        if (decoder_.holdsIncomplete() && now() >= incompleteEndsAt()) {
            decoder_.flush();
            takeDecodedKeys();
            continue;
        }
        sendSettledTitle();
        if (deadline && now() >= *deadline) return std::nullopt;
        std::array<pollfd, 2> waits = {
            {{.fd = input_, .events = POLLIN, .revents = 0}, {.fd = wakeFd_, .events = POLLIN, .revents = 0}}};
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
    takeDecodedKeys();
    takeAnswers();
    if (decoder_.takePasteBell()) bellPending_ = true;  // one for the paste, however many '?' it has
    lastInputTime_ = now();
}

// An arrow key over a page larger than the view moves the view, and is no key.
bool TerminalPlatform::movesTheView(const KeyPress& key) {
    auto step = viewStepOf(key);
    if (!step || !hasDisplay_ || !view_.pan(step->first, step->second)) return false;
    show(lastDisplay_, FrameKind::Diff);
    return true;
}

bool TerminalPlatform::answersAwaited() { return answersAskedAt_ && now() <= *answersAskedAt_ + AnswerWait; }

// When the bytes held stop waiting for the rest: a lone ESC is Esc after a short
// silence, the start of an answer waits longer, and while the start's answers
// are awaited anything held waits for them (an answer may be cut after its ESC).
double TerminalPlatform::incompleteEndsAt() {
    double endsAt = lastInputTime_ + (decoder_.holdsAnswer() ? AnswerSilence : EscapeTimeout);
    if (answersAwaited()) endsAt = std::max(endsAt, *answersAskedAt_ + AnswerWait);
    return endsAt;
}

// The answers to the start's queries, where they came before the device
// attributes and in time; answers later than that are swallowed by the decoder
// all the same.
void TerminalPlatform::takeAnswers() {
    if (std::optional<int> state = decoder_.takePixelModeState()) pixelProbe_.modeAnswered(*state, now());
    if (std::optional<CellPixels> cell = decoder_.takeCellPixels()) {
        pixelProbe_.cellSizeAnswered(*cell, now());
        usePixelReports();
    }
    std::optional<std::string> style = decoder_.takeCursorStyle();
    std::optional<int> terminalType = decoder_.takeTerminalType();
    bool attributes = decoder_.takeDeviceAttributes();
    if (!answersAwaited()) {
        answersAskedAt_.reset();
        return;
    }
    if (style) restoreCursorStyleOnLeaving(std::stoi(*style));
    if (terminalType) useMultiplexer(multiplexerOfAnswer(*terminalType));
    if (attributes) answersAskedAt_.reset();
}

// The multiplexer's own word over the environment's guess: GNU screen gets no
// mouse reports (it holds a lone Esc while any is on) and erases without the pen's
// background.
void TerminalPlatform::useMultiplexer(Multiplexer innermost) {
    if (innermost == multiplexer_) return;
    bool wasScreen = multiplexer_ == Multiplexer::GnuScreen, screen = innermost == Multiplexer::GnuScreen;
    multiplexer_ = innermost;
    if (screen != wasScreen) {
        useMouseReports(screen ? MouseReports::Off : MouseReports::On);
        writeToTerminal(output_, screen ? MouseReportsOff : MouseReportsOn);
    }
    renderer_.setClearPaintsBackground(!screen);
    renderer_.forget();
    repaintDue_ = true;
    usePixelReports();
}

void TerminalPlatform::wantPointerHalves(bool wanted) {
    pointerHalvesWanted_ = wanted;
    usePixelReports();
}

// Switched only where it changes: the decoder reads the reports as the terminal sends them from then on.
void TerminalPlatform::usePixelReports() {
    const bool mouse = multiplexer_ != Multiplexer::GnuScreen;
    const std::optional<CellPixels> cell = pointerHalvesWanted_ && mouse ? pixelProbe_.cellSize(windowCell_)
                                                                         : std::nullopt;
    decoder_.readPixelReports(cell);
    if (cell.has_value() == pixelReportsOn_) return;
    pixelReportsOn_ = cell.has_value();
    writeToTerminal(output_, pixelReportsOn_ ? PixelReportsOn : PixelReportsOff);
}

}  // namespace pcs
