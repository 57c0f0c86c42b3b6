#include "commands/box_outline.h"

namespace pcs {
namespace {

struct BoxCodes {
    std::uint8_t UL, UR, LL, LR, HS, VS;
};

constexpr BoxCodes SingleBox{.UL = 218, .UR = 191, .LL = 192, .LR = 217, .HS = 196, .VS = 179};
constexpr BoxCodes DoubleBox{.UL = 201, .UR = 187, .LL = 200, .LR = 188, .HS = 205, .VS = 186};

std::string glyph(std::uint8_t code) { return std::string(1, static_cast<char>(code)); }

BoxChars charsOf(const BoxCodes& codes) {
    return {.UL = glyph(codes.UL), .UR = glyph(codes.UR), .LL = glyph(codes.LL),
            .LR = glyph(codes.LR), .HS = glyph(codes.HS), .VS = glyph(codes.VS)};
}

void addEdge(std::vector<OutlineCell>& cells, int row, int left, int right, BoxPart leftCorner,
             BoxPart rightCorner) {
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

BoxChars singleBoxChars() { return charsOf(SingleBox); }
BoxChars doubleBoxChars() { return charsOf(DoubleBox); }

}  // namespace pcs
