// Turns the display model into the bytes that make a terminal show it: a diff
// against what the terminal was last sent. The terminal's cursor cell, pen (SGR)
// and cursor look are tracked exactly, so nothing it already has is sent again.
// Pure: bytes out, no I/O.
//
// What it sends:
//   CSI H, CSI 2J            full frame: home and clear (in light grey on black)
//   CUP, CR, LF, BS, CSI A-D cursor moves, whichever is shortest
//   SGR 5/25, 30-37/90-97, 40-47   blink, foreground, background (no bold)
//   SGR 100-107              bright backgrounds, for bit 7 under iCE colours
//   UTF-8                    code page 437 glyphs; 0 and 255 as blanks
//   CSI t;b r, LF / ESC M, CSI r   rows moved up or down: a scroll region, index at its
//                            foot or reverse index at its head, the region given back
//                            (not where erasing takes the terminal's own background,
//                            GNU screen)
//   CSI n @ / CSI n P        cells moved right or left in a row (ICH, DCH); where the
//                            display's rows stop short of the terminal's last column,
//                            the other one at the display's edge puts the frame back
//   CSI ?25l / ?25h          cursor hidden / shown
//   CSI 1 q / CSI 3 q        blinking block / underline cursor (DECSCUSR)
// Autowrap is off: a glyph in the last column of the terminal leaves the cursor there.
// The display may sit anywhere on the terminal, and only its first rows and
// columns may be shown (the viewport: a smaller terminal is given a display
// made of the cells its view shows); a larger terminal gets a frame where there is room,
// and right of the label row the display's text beside the labels.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/platform.h"
#include "platform/terminal/cursor_moves.h"

namespace pcs {

enum class CursorShape : std::uint8_t { Unknown, Block, Underline };

// Display rows firstRow..lastRow, columns 1..columns, shown from terminal row `top`, column `left`.
struct Viewport {
    int firstRow = 1;
    int lastRow = ScreenRows;
    int top = 1;
    int left = 1;
    int terminalRows = ScreenRows;
    int terminalColumns = ScreenColumns;
    int columns = ScreenColumns;

    TerminalPosition onTerminal(TerminalPosition cell) const {
        return {cell.row - firstRow + top, cell.col - 1 + left};
    }
    // The display cell at a terminal position, if it shows one.
    std::optional<TerminalPosition> cellAt(TerminalPosition terminal) const;
    bool showsRow(int row) const { return row >= firstRow && row <= lastRow; }
    friend bool operator==(const Viewport&, const Viewport&) = default;
};

class TerminalRenderer {
public:
    // A glyph in column 80 moves the cursor on only when the terminal is wider.
    void setTerminalColumns(int columns) { setViewport({.terminalColumns = columns}); }
    // A terminal without background colour erase (GNU screen) clears to its own
    // background, not the pen's: a full frame then writes every cell.
    void setClearPaintsBackground(bool paints) { clearPaintsBackground_ = paints; }
    // A new place or size forgets what the terminal shows.
    void setViewport(const Viewport& viewport);
    const Viewport& viewport() const { return viewport_; }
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
    void shiftRows(const Display& display, std::string& out);
    void shiftCells(const Display& display, int row, std::string& out);
    void drawSideFrame(int row, std::string& out);
    void drawBesideLabels(const std::string& whole, std::string& out);
    void jumpTo(TerminalPosition target, std::string& out);
    bool rowsEndAtTheTerminalsEdge() const;
    void drawFrame(std::string& out);
    void moveTo(TerminalPosition target, const Display& display, std::string& out);
    void put(Head& head, const Cell& cell, std::string& out) const;
    void placeCursor(const Display& display, std::string& out);

    Display shown_;  // what the terminal shows, as far as it can be seen
    bool known_ = false;
    Head head_;
    bool iceColours_ = false;  // bit 7 as the terminal was told to read it: bright backgrounds, or blink
    bool cursorVisible_ = false;
    CursorShape shape_ = CursorShape::Unknown;
    Viewport viewport_;
    bool clearPaintsBackground_ = true;
    std::string shownBeside_;  // the text beside the label row the terminal shows
};

}  // namespace pcs
