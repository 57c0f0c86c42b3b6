/*
 * Maps a code point to a code page 437 byte by binary search over a constant table of inclusive
 * ranges. The search relies on the rows ascending without overlap, which is checked while
 * compiling. Gaps between rows matter as much as the rows: a code point that falls in one gets no
 * answer from the table. The wider lookup asks for the exact glyph first and turns to the table
 * only when there is none.
 */
#include "platform/near_glyphs.h"

#include <algorithm>
#include <array>

#include "platform/cp437.h"

namespace pcs {
namespace {

// A run of code points and the one byte they all look like; sorted, apart.
struct NearRun {
    // Both ends belong to the run, so a single character has first equal to last.
    char32_t first, last;
    std::uint8_t byte;
};

// clang-format off
constexpr std::array<NearRun, 71> NearRuns = {{
    {0x00D7, 0x00D7, 'x'},   // ×
    {0x2000, 0x2007, ' '},   // the spaces of typography (U+2008 is byte 0)
    {0x2009, 0x200A, ' '},
    {0x2010, 0x2015, '-'},   // ‐ ‑ ‒ – — ―
    {0x2018, 0x2019, '\''},  // ‘ ’
    {0x201A, 0x201A, ','},   // ‚
    {0x201B, 0x201B, '\''},  // ‛
    {0x201C, 0x201F, '"'},   // “ ” „ ‟
    {0x202F, 0x202F, ' '},   // narrow no-break space
    {0x2032, 0x2032, '\''},  // ′
    {0x2033, 0x2033, '"'},   // ″
    {0x2212, 0x2212, '-'},   // −
    {0x2501, 0x2501, 0xC4},  // ━ ─
    {0x2503, 0x2503, 0xB3},  // ┃ │
    {0x2504, 0x2505, 0xC4},  // ┄ ┅ ─
    {0x2506, 0x2507, 0xB3},  // ┆ ┇ │
    {0x2508, 0x2509, 0xC4},  // ┈ ┉ ─
    {0x250A, 0x250B, 0xB3},  // ┊ ┋ │
    {0x250D, 0x250F, 0xDA},  // ┍ ┎ ┏ ┌
    {0x2511, 0x2513, 0xBF},  // ┑ ┒ ┓ ┐
    {0x2515, 0x2517, 0xC0},  // ┕ ┖ ┗ └
    {0x2519, 0x251B, 0xD9},  // ┙ ┚ ┛ ┘
    {0x251D, 0x2523, 0xC3},  // ┝ .. ┣ ├
    {0x2525, 0x252B, 0xB4},  // ┥ .. ┫ ┤
    {0x252D, 0x2533, 0xC2},  // ┭ .. ┳ ┬
    {0x2535, 0x253B, 0xC1},  // ┵ .. ┻ ┴
    {0x253D, 0x254B, 0xC5},  // ┽ .. ╋ ┼
    {0x254C, 0x254D, 0xC4},  // ╌ ╍ ─
    {0x254E, 0x254F, 0xB3},  // ╎ ╏ │
    {0x256D, 0x256D, 0xDA},  // ╭ ┌
    {0x256E, 0x256E, 0xBF},  // ╮ ┐
    {0x256F, 0x256F, 0xD9},  // ╯ ┘
    {0x2570, 0x2570, 0xC0},  // ╰ └
    {0x2571, 0x2571, '/'},   // ╱
    {0x2572, 0x2572, '\\'},  // ╲
    {0x2573, 0x2573, 'X'},   // ╳
    // Half lines: the whole line of their direction.
    {0x2574, 0x2574, 0xC4},  // ╴
    {0x2575, 0x2575, 0xB3},  // ╵
    {0x2576, 0x2576, 0xC4},  // ╶
    {0x2577, 0x2577, 0xB3},  // ╷
    {0x2578, 0x2578, 0xC4},  // ╸
    {0x2579, 0x2579, 0xB3},  // ╹
    {0x257A, 0x257A, 0xC4},  // ╺
    {0x257B, 0x257B, 0xB3},  // ╻
    {0x257C, 0x257C, 0xC4},  // ╼
    {0x257D, 0x257D, 0xB3},  // ╽
    {0x257E, 0x257E, 0xC4},  // ╾
    {0x257F, 0x257F, 0xB3},  // ╿
    // Blocks: up to three quarters of a cell is the half block, more the full one.
    {0x2581, 0x2583, 0xDC},  // ▁ ▂ ▃ ▄
    {0x2585, 0x2586, 0xDC},  // ▅ ▆ ▄
    {0x2587, 0x2587, 0xDB},  // ▇ █
    {0x2589, 0x2589, 0xDB},  // ▉ █
    {0x258A, 0x258B, 0xDD},  // ▊ ▋ ▌
    {0x258D, 0x258F, 0xDD},  // ▍ ▎ ▏ ▌
    {0x2594, 0x2594, 0xDF},  // ▔ ▀
    {0x2595, 0x2595, 0xDE},  // ▕ ▐
    {0x2596, 0x2597, 0xDC},  // ▖ ▗ ▄
    {0x2598, 0x2598, 0xDF},  // ▘ ▀
    // The other quadrants, and shapes of the same look.
    {0x2599, 0x2599, 0xDB},  // ▙ █
    {0x259A, 0x259A, 0xB1},  // ▚ ▒, half the cell in a pattern
    {0x259B, 0x259C, 0xDB},  // ▛ ▜ █
    {0x259D, 0x259D, 0xDF},  // ▝ ▀
    {0x259E, 0x259E, 0xB1},  // ▞ ▒
    {0x259F, 0x259F, 0xDB},  // ▟ █
    {0x25AA, 0x25AA, 0xFE},  // ▪ ■
    {0x25B6, 0x25B6, 0x10},  // ▶ ►
    {0x25C0, 0x25C0, 0x11},  // ◀ ◄
    {0x25C6, 0x25C6, 0x04},  // ◆ ♦
    {0x25CF, 0x25CF, 0x07},  // ● •
    {0x2713, 0x2714, 0xFB},  // ✓ ✔ √
    {0x2764, 0x2764, 0x03},  // ❤ ♥
}};
// clang-format on

template <std::size_t Count>
constexpr bool isSortedApart(const std::array<NearRun, Count>& runs) {
    // Checks each run against itself and its predecessor, which is enough to order the whole
    // table. Runs may touch, as 0x2504-0x2505 and 0x2506-0x2507 do, but not share a code point.
    for (std::size_t i = 0; i < Count; ++i) {
        if (runs[i].first > runs[i].last) return false;
        if (i > 0 && runs[i - 1].last >= runs[i].first) return false;
    }
    return true;
}
// The binary search below needs this order; a row added in the wrong place stops the build instead
// of making lookups miss.
static_assert(isSortedApart(NearRuns));

}  // namespace

std::optional<std::uint8_t> cp437NearGlyph(char32_t codePoint) {
    // Finds the first run that ends at or after the code point; the runs before it all end too
    // early. For 0x2505 that is 0x2504-0x2505, which gives 0xC4.
    auto it = std::partition_point(NearRuns.begin(), NearRuns.end(),
                                   [&](const NearRun& run) { return run.last < codePoint; });
    // The run found may still start beyond the code point: 0x2502 lands on the run at 0x2503 and
    // gives nothing. The end test comes first because the end iterator cannot be dereferenced.
    if (it == NearRuns.end() || it->first > codePoint) return std::nullopt;
    return it->byte;
}

std::optional<std::uint8_t> cp437GlyphOrNear(char32_t codePoint) {
    if (auto byte = cp437FromCodePoint(codePoint)) return byte;
    return cp437NearGlyph(codePoint);
}

}  // namespace pcs
