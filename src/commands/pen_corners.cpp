/*
 * Supplies the characters for the line pieces that penPiece chooses, taken from the box glyphs of
 * the line style.
 */
#include "commands/pen_corners.h"

#include "commands/box_outline.h"

namespace pcs {

BoxChars lineChars(LineStyle style) { return boxCharsOf(boxGlyphs(style)); }

// The reference points into chars, which must outlive it. Pieces name arms, not corners: RightDown
// is the upper left corner.
const std::string& pieceChar(const BoxChars& chars, LinePiece piece) {
    switch (piece) {
    case LinePiece::RightDown: return chars.UL;
    case LinePiece::LeftDown: return chars.UR;
    case LinePiece::UpRight: return chars.LL;
    case LinePiece::UpLeft: return chars.LR;
    case LinePiece::LeftRight: return chars.HS;
    case LinePiece::UpDown: break;
    }
    return chars.VS;
}

}  // namespace pcs
