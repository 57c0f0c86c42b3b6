// The near glyphs: what each kind of character becomes, and that the table
// never stands in for a character code page 437 has.
#include "platform/near_glyphs.h"

#include <gtest/gtest.h>

#include "platform/cp437.h"

namespace pcs {
namespace {

TEST(NearGlyphs, EachKindOfCharacterTakesTheGlyphMostLikeIt) {
    struct Case {
        char32_t codePoint;
        std::uint8_t byte;
    };
    // Partial blocks go to the half or full block nearest in size: ▆ becomes the lower half 0xDC,
    // ▇ the full block 0xDB. Heavy and rounded corners share the light one, so ┏ and ╭ both give
    // 0xDA.
    const Case cases[] = {
        {U'▔', 0xDF}, {U'▁', 0xDC}, {U'▆', 0xDC}, {U'▇', 0xDB}, {U'▏', 0xDD}, {U'▊', 0xDD}, {U'▉', 0xDB},
        {U'▕', 0xDE}, {U'▘', 0xDF}, {U'▝', 0xDF}, {U'▖', 0xDC}, {U'▗', 0xDC}, {U'▚', 0xB1}, {U'▟', 0xDB},
        {U'━', 0xC4}, {U'┃', 0xB3}, {U'┏', 0xDA}, {U'┛', 0xD9}, {U'╋', 0xC5}, {U'┣', 0xC3}, {U'┻', 0xC1},
        {U'╭', 0xDA}, {U'╮', 0xBF}, {U'╯', 0xD9}, {U'╰', 0xC0}, {U'┄', 0xC4}, {U'╎', 0xB3}, {U'╴', 0xC4},
        {U'╿', 0xB3}, {U'╳', 'X'},  {U'“', '"'},  {U'’', '\''}, {U'—', '-'},  {U'●', 0x07}, {U'▶', 0x10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<unsigned>(c.codePoint));
        EXPECT_EQ(cp437NearGlyph(c.codePoint), c.byte);
        // None of these has a byte of its own, so the combined lookup has to fall back to the near
        // glyph.
        EXPECT_EQ(cp437GlyphOrNear(c.codePoint), c.byte);
    }
    EXPECT_EQ(cp437NearGlyph(U'☃'), std::nullopt);
    EXPECT_EQ(cp437GlyphOrNear(U'☃'), std::nullopt);
    // ▀ is in the code page itself, so this answer is its own byte and not a near one.
    EXPECT_EQ(cp437GlyphOrNear(U'▀'), 0xDF);
}

TEST(NearGlyphs, NoCharacterWithAGlyphOfItsOwnIsTakenElsewhere) {
    for (char32_t codePoint = 0; codePoint < 0x30000; ++codePoint) {
        // Characters outside the code page may have a near glyph or none; both are accepted here.
        if (!cp437FromCodePoint(codePoint)) continue;
        EXPECT_EQ(cp437NearGlyph(codePoint), std::nullopt) << static_cast<unsigned>(codePoint);
    }
}

TEST(NearGlyphs, EveryBoxPieceAndBlockElementHasAGlyph) {
    for (char32_t codePoint = 0x2500; codePoint <= 0x259F; ++codePoint) {
        // Asks only that some byte is found, its own or a near one, not which.
        EXPECT_TRUE(cp437GlyphOrNear(codePoint)) << std::hex << static_cast<unsigned>(codePoint);
    }
}

}  // namespace
}  // namespace pcs
