#include "paint/line_joins.h"

#include <bit>
#include <optional>

namespace pcs {
namespace {

constexpr Arms AllArms = Arm::UpDown | Arm::LeftRight;

bool verticalDouble(LineStyle style) { return style == LineStyle::Double || style == LineStyle::DoubleUpDown; }
bool horizontalDouble(LineStyle style) { return style == LineStyle::Double || style == LineStyle::DoubleLeftRight; }

LineStyle styleOf(bool vertical, bool horizontal) {
    if (vertical && horizontal) return LineStyle::Double;
    if (vertical) return LineStyle::DoubleUpDown;
    return horizontal ? LineStyle::DoubleLeftRight : LineStyle::Single;
}

// The style on one axis: the pen's when it runs straight along it, else the line's there, if any.
bool axisDouble(Arms axis, Arms pen, const std::optional<LineGlyphPiece>& line, bool penDouble,
                bool (*isDouble)(LineStyle)) {
    if ((pen & axis) == axis || !line || (line->arms & axis) == 0) return penDouble;
    return isDouble(line->style);
}

Arms straightThrough(Arms arms) {
    if (std::popcount(arms) != 1) return arms;
    return arms | ((arms & Arm::UpDown) != 0 ? Arm::UpDown : Arm::LeftRight);
}

}  // namespace

std::uint8_t joinedGlyph(std::uint8_t under, Arms pen, LineStyle penStyle) {
    const std::optional<LineGlyphPiece> line = linePieceOf(under);
    const Arms arms = straightThrough(static_cast<Arms>(pen | (line ? line->arms : 0)));
    const bool vertical = axisDouble(Arm::UpDown, pen, line, verticalDouble(penStyle), verticalDouble);
    const bool horizontal = axisDouble(Arm::LeftRight, pen, line, horizontalDouble(penStyle), horizontalDouble);
    return lineGlyph(arms, styleOf(vertical, horizontal));
}

// The tables turn pieces, and a piece needs two arms: a lone arm is turned as
// the three-armed piece without it.
Arms mirroredArms(Arms arms, MirrorAxis axis) {
    auto turned = [axis](Arms piece) {
        const std::optional<LineGlyphPiece> mirrored = linePieceOf(
            mirroredGlyph(lineGlyph(piece, LineStyle::Single), axis));
        return mirrored ? mirrored->arms : piece;
    };
    if (std::popcount(arms) >= 2) return turned(arms);
    return static_cast<Arms>(AllArms & ~turned(static_cast<Arms>(AllArms & ~arms)));
}

}  // namespace pcs
