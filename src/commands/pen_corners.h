// The pen of the line draw mode as pure rules: which line piece a pen move
// writes on the cell it leaves, given the direction the line arrived by, and
// the characters of each piece in single and double lines.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "model/line_draw_state.h"
#include "platform/line_glyphs.h"

namespace pcs {

// A piece of line named by the two arms it joins.
enum class LinePiece : Arms {
    RightDown = Arm::Right | Arm::Down,
    LeftDown = Arm::Left | Arm::Down,
    UpRight = Arm::Up | Arm::Right,
    UpLeft = Arm::Up | Arm::Left,
    LeftRight = Arm::LeftRight,
    UpDown = Arm::UpDown,
};

// The piece for the cell the pen leaves: arrived by `arrived`, leaving towards
// `next` (never None). Straight on or back writes a straight piece.
constexpr LinePiece penPiece(Direction arrived, Direction next) {
    using enum LinePiece;
    // Rows: arrived by none, up, left, right, down; columns: leaving up, left, right, down.
    constexpr std::array<std::array<LinePiece, 4>, 5> Pieces = {{
        {UpDown, LeftRight, LeftRight, UpDown},
        {UpDown, LeftDown, RightDown, UpDown},
        {UpRight, LeftRight, LeftRight, RightDown},
        {UpLeft, LeftRight, LeftRight, LeftDown},
        {UpDown, UpLeft, UpRight, UpDown},
    }};
    return Pieces[static_cast<std::size_t>(arrived)][static_cast<std::size_t>(next) - 1];
}

// The pen draws Single or Double lines.
BoxChars lineChars(LineStyle style);
const std::string& pieceChar(const BoxChars& chars, LinePiece piece);

}  // namespace pcs
