#include "graphics/special_boxes.h"

#include <gtest/gtest.h>

#include "platform/cp437.h"

namespace pcs {
namespace {

TEST(SpecialBoxes, AKeyGivesItsCodePlus128) {
    struct Case {
        std::string key;
        const char* glyph;
    };
    const Case cases[] = {
        {"A", "┴"},
        {"B", "┬"},
        {"Z", "┌"},
        {"\x1b", "¢"},
        {"@", "└"},
        {"\\", "▄"},
        {std::string{'\0', 'H'}, "Ç"},  // an extended key: its first code is 0
        {"\xCD", "═"},                  // a character entered by its code is taken as it is
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.glyph);
        EXPECT_EQ(cp437ToUtf8(std::string(1, boxCharForKey(c.key))), c.glyph);
    }
}

TEST(SpecialBoxes, PresetsHoldTheirMembersInOrder) {
    auto glyphs = [](const BoxChars& box) { return cp437ToUtf8(box.UL + box.UR + box.LL + box.LR + box.HS + box.VS); };
    EXPECT_EQ(glyphs(presetBox(1)), "╔╗╚╝║═");  // "║" along the top and bottom
    EXPECT_EQ(glyphs(presetBox(2)), "╒╕╘╛═│");
    EXPECT_EQ(glyphs(presetBox(3)), "╓╖╙╜─║");
    EXPECT_EQ(glyphs(presetBox(4)), "██████");
    EXPECT_EQ(glyphs(presetBox(5)), "░░░░░░");
    EXPECT_EQ(glyphs(presetBox(6)), "▓▓▓▓▓▓");
    EXPECT_EQ(glyphs(presetBox(7)), "╬╬╬╬═║");
    EXPECT_EQ(glyphs(presetBox(8)), "┼┼┼┼─│");
}

}  // namespace
}  // namespace pcs
