// The PC on a real terminal of the xterm family (xterm, tmux, screen, kitty, the
// Linux console), over POSIX termios: raw mode on the controlling terminal, the
// renderer's diffs written in one write per present, key presses from the key
// decoder, and one blocking poll() on the terminal and the signal pipe. The 80x25
// screen sits at the top left; a smaller terminal shows a notice instead and
// holds the program until it is large enough again.
#pragma once

#include <string>

#include "platform/platform.h"
#include "platform/terminal/key_decoder.h"
#include "platform/terminal/renderer.h"

namespace pcs {

class TerminalPlatform final : public Platform {
public:
    // Takes stdin/stdout when both are terminals, /dev/tty otherwise; throws
    // std::runtime_error when there is no terminal at all.
    TerminalPlatform();
    ~TerminalPlatform() override;
    TerminalPlatform(const TerminalPlatform&) = delete;
    TerminalPlatform& operator=(const TerminalPlatform&) = delete;

    void present(const Display& display, FrameKind kind) override;
    bool keyWaiting() override;
    std::optional<KeyPress> nextKey(std::optional<double> deadline) override;
    void bell() override { bellPending_ = true; }
    double now() override;

private:
    void takeSignals();
    void show(const Display& display, FrameKind kind);
    void readInput();
    bool largeEnough() const;
    int pollTimeout(std::optional<double> deadline);

    int input_ = 0;
    int output_ = 1;
    bool ownsTerminal_ = false;
    int wakeFd_ = -1;
    int rows_ = ScreenRows;
    int columns_ = ScreenColumns;

    KeyDecoder decoder_;
    double lastInputTime_ = 0.0;
    TerminalRenderer renderer_;
    Display lastDisplay_;
    bool hasDisplay_ = false;
    bool repaintDue_ = false;
    bool noticeShown_ = false;
    bool bellPending_ = false;
    std::string frame_;  // reused output buffer
};

}  // namespace pcs
