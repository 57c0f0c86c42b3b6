/*
 * Checks the junction characters by both ways of asking: by key, where a small letter gives the
 * single line form and a capital the double one, and by arms and line style. The codes are single
 * code page 437 bytes, turned into UTF-8 here so that they compare with glyphs as drawn.
 */
#include "commands/junctions.h"

#include <gtest/gtest.h>

#include "platform/cp437.h"

namespace pcs {
namespace {

// A key without a junction gives a word instead of a glyph, so one comparison covers both
// outcomes.
std::string glyphFor(std::string_view key) {
    std::optional<std::uint8_t> junction = junctionForKey(key);
    if (!junction) return "none";
    return cp437ToUtf8(std::string(1, static_cast<char>(*junction)));
}

TEST(Junctions, EachLetterGivesItsJunction) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"w", "┬"}, {"W", "╦"}, {"a", "├"}, {"A", "╠"}, {"s", "┤"},
        {"S", "╣"}, {"z", "┴"}, {"Z", "╩"}, {"x", "┼"}, {"X", "╬"},
    };
    for (auto [key, glyph] : cases) {
        SCOPED_TRACE(key);
        EXPECT_EQ(glyphFor(key), glyph);
    }
}

TEST(Junctions, EveryOtherKeyHasNone) {
    using namespace std::string_literals;
    // The whole key has to match, so xx has no junction though x has one. The s suffix keeps the
    // zero byte in front of the extended keys; without it the string would end there and be empty.
    const std::string cases[] = {"q",    "e", "d", "1", "\r", "\x1b", " ", "", "xx",
                                 "\0w"s,   // Ctrl+Home: its extended code is the code of w
                                 "\0G"s};  // Home
    for (const std::string& key : cases) {
        SCOPED_TRACE(::testing::PrintToString(key));
        EXPECT_EQ(glyphFor(key), "none");
    }
}

TEST(Junctions, NamedByArmsAndStyle) {
    struct Case {
        JunctionArms arms;
        std::string_view single, doubled;
    };
    const Case cases[] = {
        {JunctionArms::LeftRightDown, "┬", "╦"},   {JunctionArms::UpDownRight, "├", "╠"},
        {JunctionArms::UpDownLeft, "┤", "╣"},      {JunctionArms::LeftRightUp, "┴", "╩"},
        {JunctionArms::UpDownLeftRight, "┼", "╬"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.single);
        auto glyph = [](std::uint8_t code) { return cp437ToUtf8(std::string(1, static_cast<char>(code))); };
        EXPECT_EQ(glyph(junctionCharacter(c.arms, LineStyle::Single)), c.single);
        EXPECT_EQ(glyph(junctionCharacter(c.arms, LineStyle::Double)), c.doubled);
    }
}

}  // namespace
}  // namespace pcs
