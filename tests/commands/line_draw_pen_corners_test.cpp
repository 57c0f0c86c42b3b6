/*
 * Checks penPiece, which chooses the piece for the cell the pen is leaving from the direction it
 * arrived in and the direction it goes next. The piece becomes a character through pieceChar and
 * the set for a line style, so a shape is decided once and drawn in single or double lines.
 */
#include "commands/pen_corners.h"

#include <gtest/gtest.h>

#include "platform/cp437.h"

namespace pcs {
namespace {

using enum Direction;

std::string singleGlyph(Direction arrived, Direction next) {
    return cp437ToUtf8(pieceChar(lineChars(LineStyle::Single), penPiece(arrived, next)));
}

TEST(PenCorners, TheCellLeftGetsThePieceOfBothDirections) {
    struct Case {
        Direction arrived, next;
        const char* glyph;
    };
    // None stands for a pen that has not arrived from anywhere, so the next direction alone
    // decides. Turning straight back, as in Up then Down, keeps the straight piece.
    const Case cases[] = {
        {None, Up, "│"},    {None, Left, "─"}, {None, Right, "─"}, {None, Down, "│"},  {Up, Up, "│"},
        {Up, Left, "┐"},    {Up, Right, "┌"},  {Up, Down, "│"},    {Left, Up, "└"},    {Left, Left, "─"},
        {Left, Right, "─"}, {Left, Down, "┌"}, {Right, Up, "┘"},   {Right, Left, "─"}, {Right, Right, "─"},
        {Right, Down, "┐"}, {Down, Up, "│"},   {Down, Left, "┘"},  {Down, Right, "└"}, {Down, Down, "│"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.arrived)) + " then " + std::to_string(static_cast<int>(c.next)));
        EXPECT_EQ(singleGlyph(c.arrived, c.next), c.glyph);
    }
}

// A turn joins the side the line came in from with the side it goes out by.
TEST(PenCorners, EveryTurnJoinsTheArmItCameFromWithTheArmItLeavesBy) {
    struct Arms {
        Direction from, to;
        LinePiece piece;
    };
    const Arms turns[] = {
        {Left, Down, LinePiece::LeftDown},
        {Right, Down, LinePiece::RightDown},
        {Up, Right, LinePiece::UpRight},
        {Up, Left, LinePiece::UpLeft},
    };
    // A pen moving right enters a cell from its left side, so the arm it leaves there is opposite
    // to its movement.
    auto opposite = [](Direction d) {
        switch (d) {
        case Up: return Down;
        case Down: return Up;
        case Left: return Right;
        case Right: return Left;
        case None: break;
        }
        return None;
    };
    for (const Arms& turn : turns) {
        // Arriving moving opposite(from) leaves an arm on `from`; and the same turn traced backwards.
        EXPECT_EQ(penPiece(opposite(turn.from), turn.to), turn.piece);
        // For Left and Down the first check moves Right then Down, and this one Up then Left; both
        // must give the same corner.
        EXPECT_EQ(penPiece(opposite(turn.to), turn.from), turn.piece);
    }
}

TEST(PenCorners, DoubleLinesUseTheDoubleCharacters) {
    BoxChars doubles = lineChars(LineStyle::Double);
    EXPECT_EQ(cp437ToUtf8(doubles.UL + doubles.UR + doubles.LL + doubles.LR + doubles.HS + doubles.VS), "╔╗╚╝═║");
    // The same turn gives ┐ in the single set.
    EXPECT_EQ(cp437ToUtf8(pieceChar(doubles, penPiece(Right, Down))), "╗");
}

}  // namespace
}  // namespace pcs
