// The line-drawing characters of code page 437 as one table, each named by the
// arms it joins (up, down, left, right) and its style. Pen pieces, box outlines,
// window frames, the prompt box, junctions and the special box presets all take
// their characters from here.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace pcs {

// The arms a piece joins, as bits: Arm::Down | Arm::Right is the upper left corner.
using Arms = std::uint8_t;
namespace Arm {
inline constexpr Arms Up = 1, Down = 2, Left = 4, Right = 8;
inline constexpr Arms UpDown = Up | Down, LeftRight = Left | Right;
}  // namespace Arm

// Which lines are doubled: none, all, only the up/down ones, only the left/right ones.
enum class LineStyle : std::uint8_t { Single, Double, DoubleUpDown, DoubleLeftRight };

namespace detail {
struct LineGlyphRow {
    Arms arms;
    std::array<std::uint8_t, 4> byStyle;  // in LineStyle order
};

// Code page 437 has every piece of two to four arms in all four styles.
inline constexpr std::array<LineGlyphRow, 11> LineGlyphRows = {{
    {Arm::UpDown, {0xB3, 0xBA, 0xBA, 0xB3}},                   // │ ║ ║ │
    {Arm::LeftRight, {0xC4, 0xCD, 0xC4, 0xCD}},                // ─ ═ ─ ═
    {Arm::Down | Arm::Right, {0xDA, 0xC9, 0xD6, 0xD5}},        // ┌ ╔ ╓ ╒
    {Arm::Down | Arm::Left, {0xBF, 0xBB, 0xB7, 0xB8}},         // ┐ ╗ ╖ ╕
    {Arm::Up | Arm::Right, {0xC0, 0xC8, 0xD3, 0xD4}},          // └ ╚ ╙ ╘
    {Arm::Up | Arm::Left, {0xD9, 0xBC, 0xBD, 0xBE}},           // ┘ ╝ ╜ ╛
    {Arm::LeftRight | Arm::Down, {0xC2, 0xCB, 0xD2, 0xD1}},    // ┬ ╦ ╥ ╤
    {Arm::UpDown | Arm::Right, {0xC3, 0xCC, 0xC7, 0xC6}},      // ├ ╠ ╟ ╞
    {Arm::UpDown | Arm::Left, {0xB4, 0xB9, 0xB6, 0xB5}},       // ┤ ╣ ╢ ╡
    {Arm::LeftRight | Arm::Up, {0xC1, 0xCA, 0xD0, 0xCF}},      // ┴ ╩ ╨ ╧
    {Arm::UpDown | Arm::LeftRight, {0xC5, 0xCE, 0xD7, 0xD8}},  // ┼ ╬ ╫ ╪
}};
}  // namespace detail

// The piece joining `arms` in `style`; a single arm or none has no piece: a blank.
constexpr std::uint8_t lineGlyph(Arms arms, LineStyle style) {
    for (const detail::LineGlyphRow& row : detail::LineGlyphRows)
        if (row.arms == arms) return row.byStyle[static_cast<std::size_t>(style)];
    return ' ';
}

// The arms and style of a line-drawing character, the reverse of lineGlyph; a
// piece that is the same in two styles (║ is Double and DoubleUpDown) gives the
// first. Any other character is no piece.
struct LineGlyphPiece {
    Arms arms;
    LineStyle style;
};
constexpr std::optional<LineGlyphPiece> linePieceOf(std::uint8_t glyph) {
    for (const detail::LineGlyphRow& row : detail::LineGlyphRows)
        for (std::size_t style = 0; style < row.byStyle.size(); ++style)
            if (row.byStyle[style] == glyph) return LineGlyphPiece{row.arms, static_cast<LineStyle>(style)};
    return std::nullopt;
}

// The six characters of a box outline: the upper left, upper right, lower left
// and lower right corners, the horizontal and the vertical side. As bytes where
// the set is fixed (BoxGlyphs), as strings where a member may be empty and draw
// nothing (BoxChars, model/box_state.h).
template <typename Glyph>
struct BoxSet {
    Glyph UL, UR, LL, LR, HS, VS;
    friend bool operator==(const BoxSet&, const BoxSet&) = default;
};

using BoxGlyphs = BoxSet<std::uint8_t>;

// The outline in one style.
constexpr BoxGlyphs boxGlyphs(LineStyle style) {
    return {.UL = lineGlyph(Arm::Down | Arm::Right, style),
            .UR = lineGlyph(Arm::Down | Arm::Left, style),
            .LL = lineGlyph(Arm::Up | Arm::Right, style),
            .LR = lineGlyph(Arm::Up | Arm::Left, style),
            .HS = lineGlyph(Arm::LeftRight, style),
            .VS = lineGlyph(Arm::UpDown, style)};
}

}  // namespace pcs
