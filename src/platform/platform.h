// The contract between the editor and the machine it runs on: a PC text display
// to present, a keyboard that yields key presses, a bell and a monotonic clock.
// Nothing here knows the editor; the console layer is written against this alone.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace pcs {

inline constexpr int ScreenRows = 25;
inline constexpr int ScreenColumns = 80;

// Shift-flags bits as the key traps match them.
namespace ShiftFlag {
inline constexpr std::uint8_t Shift = 0x03;  // either Shift key sets both bits
inline constexpr std::uint8_t Ctrl = 0x04;
inline constexpr std::uint8_t Alt = 0x08;
inline constexpr std::uint8_t NumLock = 0x20;
inline constexpr std::uint8_t CapsLock = 0x40;
inline constexpr std::uint8_t ExtendedPrefix = 0x80;  // E0h/E1h keys of an enhanced keyboard
}  // namespace ShiftFlag

// One key press as the PC keyboard reports it: the physical scan code and shift
// state that traps match on, and the code the keyboard buffer would receive
// (ascii != 0: an ordinary key; ascii == 0: an extended key with `extended`).
struct KeyPress {
    std::uint8_t scanCode = 0;
    std::uint8_t shiftFlags = 0;
    std::uint8_t ascii = 0;
    std::uint8_t extended = 0;

    friend bool operator==(const KeyPress&, const KeyPress&) = default;
};

struct Cell {
    std::uint8_t character = ' ';
    std::uint8_t attribute = 0x07;

    friend bool operator==(const Cell&, const Cell&) = default;
};

// What the console owns and the platform shows: 25 x 80 cells and the cursor.
struct Display {
    std::array<std::array<Cell, ScreenColumns>, ScreenRows> cells{};
    int cursorRow = 1;  // 1-based, as everywhere in the program
    int cursorCol = 1;
    bool cursorVisible = true;
    int cursorStart = 0;  // scan lines of the cursor shape, 0..7
    int cursorStop = 7;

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
};

}  // namespace pcs
