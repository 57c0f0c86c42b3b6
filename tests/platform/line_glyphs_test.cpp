#include "platform/line_glyphs.h"

#include <set>

#include <gtest/gtest.h>

#include "platform/cp437.h"

namespace pcs {
namespace {

std::string shown(std::uint8_t code) { return cp437ToUtf8(std::string(1, static_cast<char>(code))); }

TEST(LineGlyphs, EachPieceByItsArmsInEveryStyle) {
    using enum LineStyle;
    struct Case {
        Arms arms;
        std::string_view single, doubled, doubleUpDown, doubleLeftRight;
    };
    const Case cases[] = {
        {Arm::UpDown, "│", "║", "║", "│"},
        {Arm::LeftRight, "─", "═", "─", "═"},
        {Arm::Down | Arm::Right, "┌", "╔", "╓", "╒"},
        {Arm::Up | Arm::Left, "┘", "╝", "╜", "╛"},
        {Arm::UpDown | Arm::Left, "┤", "╣", "╢", "╡"},
        {Arm::LeftRight | Arm::Down, "┬", "╦", "╥", "╤"},
        {Arm::UpDown | Arm::LeftRight, "┼", "╬", "╫", "╪"},
        {Arm::Up, " ", " ", " ", " "},  // one arm is no piece
        {0, " ", " ", " ", " "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.arms));
        EXPECT_EQ(shown(lineGlyph(c.arms, Single)), c.single);
        EXPECT_EQ(shown(lineGlyph(c.arms, Double)), c.doubled);
        EXPECT_EQ(shown(lineGlyph(c.arms, DoubleUpDown)), c.doubleUpDown);
        EXPECT_EQ(shown(lineGlyph(c.arms, DoubleLeftRight)), c.doubleLeftRight);
    }
}

TEST(LineGlyphs, EveryPieceIsItsOwnCharacter) {
    std::set<std::uint8_t> seen;
    int pieces = 0;
    for (Arms arms = 0; arms < 16; ++arms)
        for (LineStyle style :
             {LineStyle::Single, LineStyle::Double, LineStyle::DoubleUpDown, LineStyle::DoubleLeftRight}) {
            std::uint8_t glyph = lineGlyph(arms, style);
            if (glyph == ' ') continue;
            ++pieces;
            seen.insert(glyph);
        }
    // 11 shapes in 4 styles, but a straight piece is the same in the style that doubles the other arms.
    EXPECT_EQ(pieces, 44);
    EXPECT_EQ(seen.size(), 40u);
}

}  // namespace
}  // namespace pcs
