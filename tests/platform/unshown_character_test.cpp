// A character the terminal sends that has no code page 437 glyph is not lost
// silently: it arrives as an extended key no PC has, so a prompt can ring.
#include <gtest/gtest.h>

#include <vector>

#include "platform/pc_keys.h"
#include "platform/terminal/key_decoder.h"

namespace pcs {
namespace {

TEST(TerminalKeyDecoder, ACharacterWithoutAGlyphIsAKeyOfItsOwn) {
    const KeyPress noCode = CharacterWithoutGlyph;
    for (std::string_view character : {"\xe2\x82\xac", "\xe6\x97\xa5", "\xf0\x9f\x98\x80"}) {  // € 日 😀
        SCOPED_TRACE(character);
        KeyDecoder decoder;
        decoder.feed(std::string(character) + "x");
        std::vector<KeyPress> keys;
        while (auto key = decoder.take()) keys.push_back(*key);
        ASSERT_EQ(keys.size(), 2u);
        EXPECT_EQ(keys[0], noCode);
        EXPECT_EQ(keys[1].ascii, 'x');
    }
}

}  // namespace
}  // namespace pcs
