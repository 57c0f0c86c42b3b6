// The contract between the editor and the machine it runs on: a PC text display
// to present, a keyboard that yields key presses, a bell and a monotonic clock.
// Nothing here knows the editor; the console layer is written against this alone.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pcs {

// The PC's screen: the size of every page, and the smallest display.
inline constexpr int ScreenRows = 25;
inline constexpr int ScreenColumns = 80;
// The smallest terminal a view is made for; below it the program shows a notice.
inline constexpr int FewestViewRows = 12;
inline constexpr int FewestViewColumns = 40;

// Shift-flags bits as the key traps match them.
namespace ShiftFlag {
inline constexpr std::uint8_t Shift = 0x03;  // either Shift key sets both bits
inline constexpr std::uint8_t Ctrl = 0x04;
inline constexpr std::uint8_t Alt = 0x08;
inline constexpr std::uint8_t NumLock = 0x20;
inline constexpr std::uint8_t CapsLock = 0x40;
inline constexpr std::uint8_t ExtendedPrefix = 0x80;  // E0h/E1h keys of an enhanced keyboard
}  // namespace ShiftFlag

// Where a key press came from. A pasted key is a character (or Enter, Tab) that
// no trap may catch; the first key of each paste is marked and pasteEnd() follows
// the last, so a paste can be taken as one step. A click is key-like but has no code at all: only the
// display cell under the pointer (row and col). So is a turn of the mouse wheel, by its notches
// (and the cell under the pointer, 0 when it is off the display). A resize of the
// window is key-like too, with no code: the program asks windowSize() anew.
enum class KeySource : std::uint8_t { Keyboard, Paste, Click, Wheel, Resize };

// The button of a click, and the half of the cell under the pointer where the
// terminal reports the pointer in pixels (Whole: it reports cells only).
enum class PointerButton : std::uint8_t { Left, Right };
enum class PointerHalf : std::uint8_t { Whole, Top, Bottom };

// One key press as the PC keyboard reports it: the physical scan code and shift
// state that traps match on, and the code the keyboard buffer would receive
// (ascii != 0: an ordinary key; ascii == 0: an extended key with `extended`).
struct KeyPress {
    std::uint8_t scanCode = 0;
    std::uint8_t shiftFlags = 0;
    std::uint8_t ascii = 0;
    std::uint8_t extended = 0;
    KeySource source = KeySource::Keyboard;
    bool startsPaste = false;  // the first key of a paste
    std::uint8_t row = 0;      // a click's display cell, 1-based
    std::uint8_t col = 0;
    bool dragged = false;                        // a click's cell reached by a drag, not pressed on
    std::int8_t notches = 0;                     // a wheel's turn: towards the user (down) positive, away negative
    PointerButton button = PointerButton::Left;  // a click's
    bool released = false;                       // a click's button let go (its cell 0, 0 off the display)
    PointerHalf half = PointerHalf::Whole;       // a click's

    friend bool operator==(const KeyPress&, const KeyPress&) = default;
};

// The window the display is shown in, in character cells.
struct WindowSize {
    int rows = ScreenRows;
    int columns = ScreenColumns;
    friend bool operator==(const WindowSize&, const WindowSize&) = default;
};

// The window was resized.
inline KeyPress windowResized() { return {.source = KeySource::Resize}; }

// A left click on a display cell, or a drag with the left button reaching it.
inline KeyPress clickAt(int row, int col, bool dragged = false) {
    return {.source = KeySource::Click,
            .row = static_cast<std::uint8_t>(row),
            .col = static_cast<std::uint8_t>(col),
            .dragged = dragged};
}
// The same press, drag or release with another button, or on one half of its cell.
inline KeyPress withButton(KeyPress click, PointerButton button) {
    click.button = button;
    return click;
}
inline KeyPress onHalf(KeyPress click, PointerHalf half) {
    click.half = half;
    return click;
}
// A button let go over a display cell (0, 0: off the display).
inline KeyPress releaseAt(int row, int col, PointerButton button = PointerButton::Left) {
    KeyPress release = withButton(clickAt(row, col), button);
    release.released = true;
    return release;
}
// The wheel turned by `notches` (down positive) with the pointer on a display cell (0, 0: none).
inline KeyPress wheelAt(int row, int col, int notches) {
    return {.source = KeySource::Wheel,
            .row = static_cast<std::uint8_t>(row),
            .col = static_cast<std::uint8_t>(col),
            .notches = static_cast<std::int8_t>(notches)};
}
// The key as part of a paste.
inline KeyPress pasted(KeyPress key, bool first) {
    key.source = KeySource::Paste;
    key.startsPaste = first;
    return key;
}
// The end of a paste: a pasted key with no code, which types nothing.
inline KeyPress pasteEnd() { return {.source = KeySource::Paste}; }

struct Cell {
    std::uint8_t character = ' ';
    std::uint8_t attribute = 0x07;

    friend bool operator==(const Cell&, const Cell&) = default;
};

// What the console owns and the platform shows: rows of cells (80x25 at the
// least, larger where the window and the canvas are) and the cursor.
struct Display {
    std::vector<std::vector<Cell>> cells = blankCells(ScreenRows, ScreenColumns);
    int cursorRow = 1;  // 1-based, as everywhere in the program
    int cursorCol = 1;
    bool cursorVisible = true;
    int cursorStart = 0;  // scan lines of the cursor shape, 0..7
    int cursorStop = 7;
    // The cells the user is working on (rows and columns, first and last), for a
    // terminal too small to show all 80x25: it keeps as many of them in sight as
    // it can. 0: no preference. With the cursor hidden, the focus is a page only
    // to be read: a view smaller than it moves over it with the arrow keys.
    int focusTop = 0;
    int focusBottom = 0;
    int focusLeft = 0;
    int focusRight = 0;
    // A choice the arrow keys move inside the focus (the colour picker's), with
    // the cursor hidden: the view keeps its first row and column in sight, as it
    // would a cursor, and the arrows are keys, never steps of a page. 0: none.
    int choiceTop = 0;
    int choiceBottom = 0;
    int choiceLeft = 0;
    int choiceRight = 0;
    // Row 25 holds the label line: a view always shows it, fitted to its width.
    bool labelLineInUse = false;
    // Bit 7 of an attribute: bright background (iCE colours) or blink.
    bool iceColours = false;
    // The attribute the next typed character is written in at the cursor, when
    // the cursor is where typing writes; none: the attribute of the cell there.
    std::optional<std::uint8_t> typingAttribute;
    // A short text beside the label line (the cursor's place, the canvas's size):
    // in the cells right of column 80 where the display has them, else drawn
    // by the platform right of the label row where it has room.
    std::string besideLabels;

    static std::vector<std::vector<Cell>> blankCells(int rows, int columns) {
        return {static_cast<std::size_t>(rows), std::vector<Cell>(static_cast<std::size_t>(columns))};
    }
    int rows() const { return static_cast<int>(cells.size()); }
    int columns() const { return cells.empty() ? 0 : static_cast<int>(cells.front().size()); }
    Cell& at(int row, int col) { return cells[row - 1][col - 1]; }
    const Cell& at(int row, int col) const { return cells[row - 1][col - 1]; }
    friend bool operator==(const Display&, const Display&) = default;
};

enum class FrameKind { Diff, Full };

class Platform {
public:
    virtual ~Platform() = default;
    // Shows the display; Full asks for a whole frame instead of a diff.
    virtual void present(const Display& display, FrameKind kind) = 0;
    // True when a key press can be taken without blocking.
    virtual bool keyWaiting() = 0;
    // Blocks until a key press arrives or the deadline (a now() value) passes.
    virtual std::optional<KeyPress> nextKey(std::optional<double> deadline) = 0;
    // Queues a beep, sent with the next present.
    virtual void bell() = 0;
    // Monotonic seconds.
    virtual double now() = 0;
    // Offers text to the clipboard of the machine the user sits at (a copied block).
    virtual void copyToClipboard(std::string_view utf8) = 0;
    // The window's size now; a change comes as a windowResized() key.
    virtual WindowSize windowSize() = 0;
    // Names the window the program runs in (a terminal's title); the title it had
    // comes back when the program ends.
    virtual void setTitle(std::string_view utf8) = 0;
    // While wanted, clicks say the half of the cell under the pointer where the
    // terminal can report the pointer in pixels; elsewhere they are whole cells.
    virtual void wantPointerHalves(bool wanted) = 0;
};

}  // namespace pcs
