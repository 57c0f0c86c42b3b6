#include "commands/pen_corners.h"

namespace pcs {

LineChars lineChars(LineType type) {
    if (type == LineType::Double) return {"\xC9", "\xBB", "\xC8", "\xBC", "\xCD", "\xBA"};  // ╔ ╗ ╚ ╝ ═ ║
    return {"\xDA", "\xBF", "\xC0", "\xD9", "\xC4", "\xB3"};                              // ┌ ┐ └ ┘ ─ │
}

const std::string& pieceChar(const LineChars& chars, LinePiece piece) {
    switch (piece) {
    case LinePiece::RightDown: return chars.UL;
    case LinePiece::LeftDown: return chars.UR;
    case LinePiece::UpRight: return chars.LL;
    case LinePiece::UpLeft: return chars.LR;
    case LinePiece::LeftRight: return chars.HL;
    case LinePiece::UpDown: break;
    }
    return chars.VL;
}

}  // namespace pcs
