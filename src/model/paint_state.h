// Paint mode's state: the brush and its settings, whether it is down, the
// half of the cell the pen is on (half-block brush), the mirror. The pen is
// the edit cursor, so the view follows it and undo puts it back.
#pragma once

#include <cstdint>
#include <unordered_set>

namespace pcs {

enum class Brush : std::uint8_t { HalfBlock, Shade, Character, Colour, JoiningLines };
// What the colour brush paints (Tab steps through them).
enum class ColourPart : std::uint8_t { Foreground, Background, Both };
enum class CellHalf : std::uint8_t { Top, Bottom };
enum class Mirror : std::uint8_t { Off, TwoCopies, FourCopies };

inline constexpr std::uint8_t FullBlockCharacter = 0xDB;  // █

struct PaintState {
    Brush brush = Brush::Character;
    std::uint8_t character = FullBlockCharacter;  // the character brush's
    ColourPart part = ColourPart::Both;
    bool brushDown = false;
    CellHalf penHalf = CellHalf::Top;
    Mirror mirror = Mirror::Off;
    bool running = false;  // the mode's loop goes on while set
    // The stroke under way: the cells it stepped (a shade steps a cell once a
    // stroke), and whether its bell for a colour given way has rung.
    std::unordered_set<std::uint32_t> strokeCells;
    bool strokeBellRung = false;
};

}  // namespace pcs
