// Turns the display model into the bytes that make a terminal show it: a diff
// against what the terminal was last sent. The terminal's cursor cell, pen (SGR)
// and cursor look are tracked exactly, so nothing it already has is sent again.
// Pure: bytes out, no I/O.
//
// What it sends:
//   CSI H, CSI 2J            full frame: home and clear (in light grey on black)
//   CUP, CR, LF, BS, CSI A-D cursor moves, whichever is shortest
//   SGR 5/25, 30-37/90-97, 40-47   blink, foreground, background (no bold)
//   UTF-8                    code page 437 glyphs; 0 and 255 as blanks
//   CSI ?25l / ?25h          cursor hidden / shown
//   CSI 1 q / CSI 3 q        blinking block / underline cursor (DECSCUSR)
// Autowrap is off: a glyph in the last column of the terminal leaves the cursor there.
#pragma once

#include <cstdint>
#include <string>

#include "platform/platform.h"
#include "platform/terminal/cursor_moves.h"

namespace pcs {

enum class CursorShape : std::uint8_t { Unknown, Block, Underline };

class TerminalRenderer {
public:
    // A glyph in column 80 moves the cursor on only when the terminal is wider.
    void setTerminalColumns(int columns) { terminalColumns_ = columns; }
    // Appends the bytes for one present; Full clears and sends every non-blank cell.
    void render(const Display& display, FrameKind kind, std::string& out);
    // The terminal's contents are unknown (resized, resumed): the next frame is full.
    void forget() { known_ = false; }

private:
    // Where the terminal writes next and with which attribute.
    struct Head {
        TerminalPosition cursor;
        std::uint8_t pen = 0x07;
    };

    void beginFullFrame(std::string& out);
    void moveTo(TerminalPosition target, const Display& display, std::string& out);
    void put(Head& head, const Cell& cell, std::string& out) const;
    void placeCursor(const Display& display, std::string& out);

    Display shown_;  // what the terminal shows, as far as it can be seen
    bool known_ = false;
    Head head_;
    bool cursorVisible_ = false;
    CursorShape shape_ = CursorShape::Unknown;
    int terminalColumns_ = ScreenColumns;
};

}  // namespace pcs
