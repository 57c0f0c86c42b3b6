#include "commands/box_outline.h"

namespace pcs {
namespace {

std::string glyph(std::uint8_t code) { return std::string(1, static_cast<char>(code)); }

void addEdge(std::vector<OutlineCell>& cells, int row, int left, int right, BoxPart leftCorner, BoxPart rightCorner) {
    cells.push_back({row, left, leftCorner});
    for (int column = left + 1; column < right; ++column) cells.push_back({row, column, BoxPart::HorizontalSide});
    cells.push_back({row, right, rightCorner});
}

void addSide(std::vector<OutlineCell>& cells, int column, int top, int bottom) {
    for (int row = top + 1; row < bottom; ++row) cells.push_back({row, column, BoxPart::VerticalSide});
}

}  // namespace

std::vector<OutlineCell> boxOutline(int topRow, int leftColumn, int bottomRow, int rightColumn) {
    std::vector<OutlineCell> cells;
    addEdge(cells, topRow, leftColumn, rightColumn, BoxPart::UpperLeft, BoxPart::UpperRight);
    addEdge(cells, bottomRow, leftColumn, rightColumn, BoxPart::LowerLeft, BoxPart::LowerRight);
    addSide(cells, leftColumn, topRow, bottomRow);
    addSide(cells, rightColumn, topRow, bottomRow);
    return cells;
}

const std::string& boxMember(const BoxChars& set, BoxPart part) {
    switch (part) {
    case BoxPart::UpperLeft: return set.UL;
    case BoxPart::UpperRight: return set.UR;
    case BoxPart::LowerLeft: return set.LL;
    case BoxPart::LowerRight: return set.LR;
    case BoxPart::HorizontalSide: return set.HS;
    case BoxPart::VerticalSide: break;
    }
    return set.VS;
}

BoxChars boxCharsOf(const BoxGlyphs& glyphs) {
    return {.UL = glyph(glyphs.UL),
            .UR = glyph(glyphs.UR),
            .LL = glyph(glyphs.LL),
            .LR = glyph(glyphs.LR),
            .HS = glyph(glyphs.HS),
            .VS = glyph(glyphs.VS)};
}

BoxChars singleBoxChars() { return boxCharsOf(boxGlyphs(LineStyle::Single)); }
BoxChars doubleBoxChars() { return boxCharsOf(boxGlyphs(LineStyle::Double)); }

}  // namespace pcs
