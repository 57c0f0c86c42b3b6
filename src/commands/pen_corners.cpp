#include "commands/pen_corners.h"

#include "commands/box_outline.h"

namespace pcs {

LineChars lineChars(LineStyle style) {
    BoxChars box = boxCharsOf(boxGlyphs(style));
    return {.UL = box.UL, .UR = box.UR, .LL = box.LL, .LR = box.LR, .HL = box.HS, .VL = box.VS};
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
