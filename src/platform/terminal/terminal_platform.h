// The PC on a real terminal of the xterm family (xterm, tmux, screen, kitty, st,
// rxvt, VTE, the Linux console), over POSIX termios: raw mode on the controlling
// terminal, the renderer's diffs written in one write per present, key presses
// from the key decoder, and one blocking poll() on the terminal and the signal
// pipe. The display (80x25, or as large as the editor fits it to the window) sits
// in the middle of a larger terminal, framed; a smaller one down to 40x12 shows a view of it that follows the display's focus
// (screen_view.h), moved over a page by the arrow keys. Below that a notice holds
// the program until the terminal is large enough again, or leaves at the user's
// word, saving a changed design. At the start it asks for the cursor style, to
// put it back on leaving, and which multiplexer it runs in.
#pragma once

#include <deque>
#include <optional>
#include <string>

#include "platform/platform.h"
#include "platform/terminal/key_decoder.h"
#include "platform/terminal/multiplexer.h"
#include "platform/terminal/pixel_pointer.h"
#include "platform/terminal/renderer.h"
#include "platform/terminal/screen_view.h"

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
    void copyToClipboard(std::string_view utf8) override;
    void setTitle(std::string_view utf8) override;
    WindowSize windowSize() override { return {.rows = rows_, .columns = columns_}; }
    // Mode 1016 on while wanted, where the terminal said in time that it knows it
    // and the cell's size is known; back to 1006 when no longer wanted.
    void wantPointerHalves(bool wanted) override;

private:
    void takeSignals();
    void show(const Display& display, FrameKind kind);
    void readInput();
    void sendSettledTitle();
    bool largeEnough() const;
    Viewport viewportOfView() const;
    bool movesTheView(const KeyPress& key);
    bool answersAwaited();
    double incompleteEndsAt();
    void takeAnswers();
    void useMultiplexer(Multiplexer innermost);
    void takeDecodedKeys();
    void showNotice();
    void usePixelReports();
    int pollTimeout(std::optional<double> deadline);

    int input_ = 0;
    int output_ = 1;
    bool ownsTerminal_ = false;
    int wakeFd_ = -1;
    int rows_ = ScreenRows;
    int columns_ = ScreenColumns;
    ScreenView view_;
    std::optional<double> answersAskedAt_;  // until the last answer, or the time for it, has passed
    Multiplexer multiplexer_ = Multiplexer::None;
    PixelPointerProbe pixelProbe_{0.0};
    CellPixels windowCell_;  // the window's pixels over its cells, where the terminal fills them in
    bool pointerHalvesWanted_ = false;
    bool pixelReportsOn_ = false;

    TerminalFamily family_ = TerminalFamily::Other;
    KeyDecoder decoder_;
    std::deque<KeyPress> keys_;  // decoded, clicks on display cells
    double lastInputTime_ = 0.0;
    TerminalRenderer renderer_;
    Display lastDisplay_;
    bool hasDisplay_ = false;
    bool repaintDue_ = false;
    bool noticeShown_ = false;
    enum class ResizeAsked : std::uint8_t { Not, Waiting, Answered };  // for a 25th row, once at the start
    ResizeAsked resizeAsked_ = ResizeAsked::Not;
    bool bellPending_ = false;
    std::string clipboardPending_;      // sent with the next frame, before it
    std::string title_;                 // the title sequence last asked for
    bool titlePending_ = false;         // to be sent with the next frame
    std::optional<double> titleDueAt_;  // a changed title, sent when the keys have paused till then
    std::string frame_;                 // reused output buffer
};

}  // namespace pcs
