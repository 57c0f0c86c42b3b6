// The code page 437 characters that are mirror images of each other, as pairs:
// a block turned left to right (or top to bottom) swaps them as their cells move,
// so a box stays a box and a bracket keeps facing its text. Every character not
// in a pair (letters, ─ │ ┼ ═ ║ ╬, shades) looks the same mirrored.
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace pcs {

enum class MirrorAxis : std::uint8_t { LeftRight, TopBottom };

struct MirrorPair {
    std::uint8_t first, second;
};

// clang-format off
inline constexpr auto LeftRightMirrors = std::to_array<MirrorPair>({
    {0xDA, 0xBF}, {0xC0, 0xD9}, {0xC3, 0xB4},  // ┌┐ └┘ ├┤
    {0xC9, 0xBB}, {0xC8, 0xBC}, {0xCC, 0xB9},  // ╔╗ ╚╝ ╠╣
    {0xD5, 0xB8}, {0xD6, 0xB7}, {0xD4, 0xBE},  // ╒╕ ╓╖ ╘╛
    {0xD3, 0xBD}, {0xC6, 0xB5}, {0xC7, 0xB6},  // ╙╜ ╞╡ ╟╢
    {0xDD, 0xDE},                              // ▌▐
    {'(', ')'}, {'[', ']'}, {'{', '}'}, {'<', '>'}, {'/', '\\'},
    {0xAE, 0xAF}, {0xF3, 0xF2},                // « » ≤ ≥
});

inline constexpr auto TopBottomMirrors = std::to_array<MirrorPair>({
    {0xDA, 0xC0}, {0xBF, 0xD9}, {0xC2, 0xC1},  // ┌└ ┐┘ ┬┴
    {0xC9, 0xC8}, {0xBB, 0xBC}, {0xCB, 0xCA},  // ╔╚ ╗╝ ╦╩
    {0xD5, 0xD4}, {0xB8, 0xBE}, {0xD6, 0xD3},  // ╒╘ ╕╛ ╓╙
    {0xB7, 0xBD}, {0xD1, 0xCF}, {0xD2, 0xD0},  // ╖╜ ╤╧ ╥╨
    {0xDF, 0xDC},                              // ▀▄
    {'/', '\\'},
    {0xF4, 0xF5},                              // ⌠⌡
});
// clang-format on

// The character that shows `byte` mirrored across the axis.
constexpr std::uint8_t mirroredGlyph(std::uint8_t byte, MirrorAxis axis) {
    const auto& pairs = axis == MirrorAxis::LeftRight ? std::span<const MirrorPair>(LeftRightMirrors)
                                                      : std::span<const MirrorPair>(TopBottomMirrors);
    for (const MirrorPair& pair : pairs) {
        if (pair.first == byte) return pair.second;
        if (pair.second == byte) return pair.first;
    }
    return byte;
}

}  // namespace pcs
