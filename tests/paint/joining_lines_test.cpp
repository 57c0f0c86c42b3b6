// The joining-lines brush through the rig: pen strokes joined into the lines
// already on the canvas, corners, mirrored copies, its shapes and fill, the
// label, undo; and its join rule on its own for every mixed junction.
#include <gtest/gtest.h>

#include <bit>
#include <optional>
#include <string>
#include <vector>

#include "blocks/block_test.h"
#include "paint/joining_pen.h"
#include "paint/line_joins.h"

namespace pcs {
namespace {

using testing::rowWith;
using testing::block::times;

// Pictures are lists of rows written as text, entry i standing for canvas row i + 1. drawRows puts
// them straight into the design without keys, and expectRows checks the same layout, so a test
// reads as before and after.
struct JoiningLinesTest : testing::ModeTest {
    // Canvas rows from row 1, column 1.
    void drawRows(const std::vector<std::string>& rows) {
        for (std::size_t i = 0; i < rows.size(); ++i)
            rig.editor.design.setRow(1 + static_cast<int>(i), utf8ToCp437(rowWith(1, rows[i])));
        redraw(rig.editor);
    }
    // Rows past the end of the list are not looked at; a test that wants a row blank has to list
    // it.
    void expectRows(const std::vector<std::string>& rows) {
        for (std::size_t i = 0; i < rows.size(); ++i) expectRow(1 + static_cast<int>(i), rowWith(1, rows[i]));
    }
};

TEST_F(JoiningLinesTest, PenStrokesJoinTheLinesTheyMeetOrCross) {
    struct Case {
        const char* name;
        std::vector<std::string> canvas;
        int row, column;
        std::string keys;  // after Alt+D Alt+J, the pen at row, column
        std::vector<std::string> expected;
    };
    // In the first case the pen goes from column 1 to 8 of row 3. In columns 3 and 6 the side's up
    // and down arms join the pen's left and right ones to ┼. A stroke that stops on a side brings
    // one arm there, so ║ met from the left becomes ╢ and not ╫.
    const std::vector<Case> cases = {
        {"across a single box",
         {"", "  ┌──┐", "  │  │", "  └──┘"},
         3,
         1,
         "Space " + times("Right", 7) + "Space",
         {"", "  ┌──┐", "──┼──┼──", "  └──┘"}},
        {"across a double box",
         {"", "  ╔══╗", "  ║  ║", "  ╚══╝"},
         3,
         1,
         "Space " + times("Right", 7) + "Space",
         {"", "  ╔══╗", "──╫──╫──", "  ╚══╝"}},
        {"a single line down across a double one",
         {"", "═════"},
         1,
         3,
         "Space Down Down Space",
         {"  │", "══╪══", "  │"}},
        {"double lines across single ones",
         {" │", "─┼─"},
         1,
         1,
         "Alt+J Space Right Right Down Down Space",
         {"═╪╗", "─┼╫", "  ║"}},
        {"meeting a double side, and leaving a single one",
         {"", "  ║   │"},
         2,
         1,
         "Space Right Right Space " + times("Right", 4) + "Space Right Space",
         {"", "──╢   ├─"}},
        {"double lines meeting a single edge from above and below",
         {"", "─────"},
         1,
         2,
         "Alt+J Space Down Space Right Right Down Space Up Space",
         {" ║ ", "─╨─╥─", "   ║"}},
        {"a corner where the pen turns, single and double",
         {},
         1,
         1,
         "Space Right Right Down Down Left Space Alt+J Down Down Space Up Right Right Down Space",
         {"──┐", "  │", " ─┘", " ╔═╗", " ║ ║"}},
        {"a stroke crossing itself", {}, 2, 2, "Space Right Right Up Left Down Down Space", {"  ┌┐", " ─┼┘", "  │"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rig.editor.design.clear();
        // Alt+J picks single lines when another brush is current, but switches the style when this
        // one already is, so without the reset a later case could start in double lines.
        rig.editor.paint = PaintState{};  // the brush is kept from one entry to the next
        drawRows(c.canvas);
        placeCursor(c.row, c.column);
        rig.keys("Alt+D Alt+J " + c.keys + " F10");
        expectRows(c.expected);
    }
}

TEST_F(JoiningLinesTest, MirroredCopiesTurnTheirPiecesAndJoinWhatIsUnderThem) {
    rig.editor.design.setRow(22, utf8ToCp437(rowWith(76, "─────")));
    placeCursor(2, 2);
    rig.keys("Alt+D Alt+J Alt+M Alt+M Space Right Down Space F10");  // four copies
    const std::string gap(74, ' ');
    expectRow(2, rowWith(2, "─┐" + gap + "┌─"));
    expectRow(3, rowWith(3, "│" + gap + "│"));
    // The stroke ends at (3, 3) with one arm, pointing up. Mirrored top to bottom it points down,
    // so over the line laid on row 22 it makes ┬ in column 78. A copy of the piece left unturned
    // would give ┴.
    expectRow(22, rowWith(3, "│" + std::string(72, ' ') + "──┬──"));
    expectRow(23, rowWith(2, "─┘" + gap + "└─"));
}

TEST_F(JoiningLinesTest, ADragDrawsTheLineJoinedAndIsOneUndoStep) {
    drawRows({"", "  ┌──┐", "  │  │", "  └──┘"});
    rig.keys("Alt+D Alt+J");
    // The line pieces have no diagonal, so the way from (3, 8) to (5, 9) goes right to column 9
    // first, turns at ┐ and then runs down.
    rig.press(std::array{clickAt(3, 1), clickAt(3, 8, true), clickAt(5, 9, true)});  // reports far apart
    expectRows({"", "  ┌──┐", "──┼──┼──┐", "  └──┘  │", "        │"});               // the slant in a step
    expectCursor(5, 9);
    rig.keys("Alt+Z");
    expectRows({"", "  ┌──┐", "  │  │", "  └──┘", ""});
}

TEST_F(JoiningLinesTest, AStrokeIsOneUndoStepInTheCurrentColour) {
    drawRows({"", "  ┌──┐", "  │  │", "  └──┘"});
    rig.editor.design.currentAttribute = 0x1E;
    placeCursor(3, 1);
    rig.keys("Alt+D Alt+J Space " + times("Right", 4) + "Space");
    EXPECT_EQ(rig.editor.design.cell(3, 3), (Cell{0xC5, 0x1E}));  // ┼
    EXPECT_EQ(rig.editor.design.cell(3, 5), (Cell{0xC4, 0x1E}));  // ─, the end
    rig.keys("Alt+Z");
    expectRows({"", "  ┌──┐", "  │  │", "  └──┘"});
    EXPECT_EQ(rig.editor.design.cell(3, 3).attribute, 0x07);
    rig.keys("Alt+Y F10");
    // The stroke stops at column 5, next to the box's right side in column 6. That side stays a
    // plain │, because lines join where the pen goes and not where they merely touch.
    expectRow(3, rowWith(1, "──┼──│"));
}

TEST_F(JoiningLinesTest, ShapesAreBoxLinesJoinedToTheCanvasAndFillColoursOnly) {
    drawRows({"", "   │", "   │", "   │", "   │"});
    placeCursor(2, 2);
    // A rectangle across the line, a line with a step, then a filled box.
    rig.keys("Alt+D Alt+J F8 Down Down Down Right Right Right Right Enter");
    expectRows({"", " ┌─┼─┐", " │ │ │", " │ │ │", " └─┼─┘"});
    rig.editor.design.clear();
    placeCursor(1, 1);
    rig.keys("F7 Down Right Right Right Right Enter");
    expectRows({"──┐", "  └──"});
    rig.editor.design.clear();
    drawRows({"", "x x x"});
    placeCursor(1, 1);
    // The second F8 switches the open rectangle to filled. Its sides replace the outer x cells
    // with plain lines, and the inside is cleared, so the x in (2, 3) becomes a blank.
    rig.keys("F8 F8 Down Down Right Right Right Right Enter");
    expectRows({"┌───┐", "│   │", "└───┘"});
    // The fill with this brush colours the area, its lines and characters kept.
    rig.editor.design.currentAttribute = 0x2F;
    // The box left the pen on its corner (3, 5), so Left Up brings it inside, to (2, 4), before F6
    // fills.
    rig.keys("Left Up F6 F10");
    EXPECT_EQ(rig.editor.design.cell(2, 3), (Cell{' ', 0x2F}));
    EXPECT_EQ(rig.editor.design.cell(1, 3).attribute, 0x07) << "the box's line is not the area";
}

// Every cell of the ellipse's line is a piece whose arms each point at a cell
// of the line that points back: the line is closed, with no loose end.
TEST_F(JoiningLinesTest, AnEllipseIsOneClosedBoxLine) {
    const JoinPath path = joinPathOf({.kind = ShapeKind::Ellipse, .from = {2, 3}, .to = {15, 40}});
    ASSERT_TRUE(path.closed);
    placeCursor(2, 3);
    rig.keys("Alt+D Alt+J F9 " + times("Down", 13) + times("Right", 37) + "Enter F10");
    const Design& d = rig.editor.design;
    int lineCells = 0;
    for (int row = 1; row <= d.rows(); ++row)
        for (int column = 1; column <= d.columns(); ++column) {
            const std::optional<LineGlyphPiece> piece = linePieceOf(d.cell(row, column).character);
            if (!piece) continue;
            ++lineCells;
            SCOPED_TRACE(std::to_string(row) + "," + std::to_string(column));
            // Two arms make a straight piece or a corner; three would be a junction, where the
            // line touches itself.
            EXPECT_EQ(std::popcount(piece->arms), 2);
            struct Neighbour {
                Arms arm, back;
                int row, column;
            };
            for (const Neighbour& n :
                 {Neighbour{Arm::Up, Arm::Down, row - 1, column}, Neighbour{Arm::Down, Arm::Up, row + 1, column},
                  Neighbour{Arm::Left, Arm::Right, row, column - 1},
                  Neighbour{Arm::Right, Arm::Left, row, column + 1}}) {
                if ((piece->arms & n.arm) == 0) continue;
                const std::optional<LineGlyphPiece> there = linePieceOf(d.cell(n.row, n.column).character);
                EXPECT_TRUE(there && (there->arms & n.back) != 0);
            }
        }
    // Fewer pieces than points would mean a gap or a point passed twice, and more would mean a
    // stray piece on the otherwise empty canvas.
    EXPECT_EQ(lineCells, static_cast<int>(path.points.size()));
    EXPECT_EQ(d.cell(2, 21).character, 0xC4) << "its top touches the box's top";  // ─
    EXPECT_EQ(d.cell(9, 3).character, 0xB3) << "its left side the box's left";    // │
}

// The label has the arrow for Space, the style in use, then the style Alt+J would change to: ─Dbl
// means single now and double next. The brush shares F5's place with the colour brush, which shows
// its own label there when selected.
TEST_F(JoiningLinesTest, AltJSelectsSingleLinesThenSwitchesAndTheLabelSaysSo) {
    rig.keys("Alt+D Alt+J");
    EXPECT_EQ(labels()[4], "\u2193\u2500Dbl\u2194");
    EXPECT_EQ(labels()[3], "Char");
    rig.keys("Alt+J");
    EXPECT_EQ(labels()[4], "\u2193\u2550Sgl\u2194");
    rig.keys("Space");
    EXPECT_EQ(labels()[4], "\u2191\u2550Sgl\u2194");
    rig.keys("F5");
    EXPECT_EQ(labels()[4], "\u2193Colr\u2194");
    rig.keys("Alt+J");
    EXPECT_EQ(labels()[4], "\u2193\u2500Dbl\u2194") << "chosen again, it starts single";
}

// The join rule for each junction of mixed lines: the arms the pen brings,
// over the line that is there.
TEST(LineJoins, MixedJunctionsFromThePenAndTheLineUnderIt) {
    struct Case {
        const char* under;
        Arms pen;
        LineStyle style;
        const char* joined;
    };
    // Arms already there stay, the pen adds its own, and an arm both have takes the pen's style,
    // as │ with double up and down becomes ║. CP437 has no piece with one arm single and the
    // opposite one double, so ╔ with a single arm up becomes ╠. A character that is not a line,
    // such as x, brings no arms.
    const Case cases[] = {
        {"║", Arm::Right, LineStyle::Single, "╟"},  {"║", Arm::Left, LineStyle::Single, "╢"},
        {"│", Arm::Right, LineStyle::Double, "╞"},  {"│", Arm::Left, LineStyle::Double, "╡"},
        {"─", Arm::Down, LineStyle::Double, "╥"},   {"─", Arm::Up, LineStyle::Double, "╨"},
        {"═", Arm::Down, LineStyle::Single, "╤"},   {"═", Arm::Up, LineStyle::Single, "╧"},
        {"═", Arm::UpDown, LineStyle::Single, "╪"}, {"║", Arm::LeftRight, LineStyle::Single, "╫"},
        {"│", Arm::UpDown, LineStyle::Double, "║"}, {"╔", Arm::Up, LineStyle::Single, "╠"},
        {"x", Arm::Left, LineStyle::Single, "─"},   {" ", Arm::Up | Arm::Right, LineStyle::Double, "╚"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.under) + " + " + std::to_string(c.pen));
        const auto under = static_cast<std::uint8_t>(utf8ToCp437(c.under).front());
        const std::uint8_t joined = joinedGlyph(under, c.pen, c.style);
        EXPECT_EQ(cp437ToUtf8(std::string(1, static_cast<char>(joined))), c.joined);
    }
}

}  // namespace
}  // namespace pcs
