// Paint mode's state: the brush and its settings, whether it is down, the
// half of the cell the pen is on (half-block brush), the mirror. The pen is
// the edit cursor, so the view follows it and undo puts it back.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <unordered_set>

#include "model/line_draw_state.h"
#include "platform/platform.h"

namespace pcs {

enum class Brush : std::uint8_t { HalfBlock, Shade, Character, Colour, JoiningLines };
// What the colour brush paints (Tab steps through them).
enum class ColourPart : std::uint8_t { Foreground, Background, Both };
enum class CellHalf : std::uint8_t { Top, Bottom };
enum class Mirror : std::uint8_t { Off, TwoCopies, FourCopies };

// A point of the brush's grid: a cell, or with the half-block brush half a
// cell, two point rows to a canvas row (2 x row - 1 the top, 2 x row the bottom).
struct PaintPoint {
    int row = 1;
    int column = 1;
    friend bool operator==(const PaintPoint&, const PaintPoint&) = default;
};

enum class ShapeKind : std::uint8_t { Line, Rectangle, Ellipse };

// A shape from the point where its key was pressed to the pen.
struct Shape {
    ShapeKind kind = ShapeKind::Line;
    PaintPoint from;
    PaintPoint to;
    bool filled = false;  // a line has no filled form
};

// The joining-lines pen on its way: its point and the direction it came into
// it by, and each mirrored copy of the point with what was there before it came.
struct JoinCopy {
    PaintPoint point;
    Cell under;
};
struct JoinPen {
    PaintPoint at;
    Direction arrived = Direction::None;
    std::array<JoinCopy, 4> copies{};
    std::size_t count = 0;
};

inline constexpr std::uint8_t FullBlockCharacter = 0xDB;  // █

struct PaintState {
    Brush brush = Brush::Character;
    std::uint8_t character = FullBlockCharacter;  // the character brush's
    ColourPart part = ColourPart::Both;
    bool doubleLines = false;  // the joining-lines brush's
    JoinPen joinPen;
    bool brushDown = false;
    CellHalf penHalf = CellHalf::Top;
    Mirror mirror = Mirror::Off;
    std::optional<Shape> openShape;
    std::optional<PaintPoint>
        pointerAt;  // the canvas cell a drag with the button reached last  // its `to` is the pen's point, set as it is drawn
    std::optional<CellHalf> pointerHalf;  // and the half of it, where the terminal reports pixels
    bool shapeFollowsPointer = false;     // the open shape was started by a press: its release draws it
    bool running = false;                 // the mode's loop goes on while set
    // The stroke under way: the cells it stepped (a shade steps a cell once a
    // stroke), and whether its bell for a colour given way has rung.
    std::unordered_set<std::uint32_t> strokeCells;
    bool strokeBellRung = false;
};

}  // namespace pcs
