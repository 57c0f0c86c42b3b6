#include "platform/utf8.h"

#include <string>

#include <gtest/gtest.h>

#include "platform/cp437.h"

namespace pcs {
namespace {

// \x41 is A, \x62 b: written so, they stay out of the escape before them.
TEST(Utf8, OneRuleForEveryForm) {
    using enum Utf8Status;
    struct Case {
        const char* name;
        std::string text;
        Utf8Status status;
        std::size_t length;
        char32_t codePoint;
    };
    const Case cases[] = {
        {"ASCII", "A", Valid, 1, U'A'},
        {"two bytes", "é", Valid, 2, U'é'},
        {"three bytes", "─", Valid, 3, U'─'},
        {"four bytes", "\xF0\x9F\x98\x80", Valid, 4, 0x1F600},
        {"the last code point", "\xF4\x8F\xBF\xBF", Valid, 4, 0x10FFFF},
        {"a stray continuation byte", "\x80\x41", Invalid, 1, 0},
        {"C0 never begins a sequence", "\xC0\x80", Invalid, 1, 0},
        {"F5 never begins a sequence", "\xF5\x80\x80\x80", Invalid, 1, 0},
        {"cut short: the other byte starts afresh", "\xE2\x94\x41", Invalid, 2, 0},
        {"overlong, taken whole", "\xE0\x80\x80", Invalid, 3, 0},
        {"a surrogate, taken whole", "\xED\xA0\x80", Invalid, 3, 0},
        {"past U+10FFFF, taken whole", "\xF4\x90\x80\x80", Invalid, 4, 0},
        {"runs past the end", "\xE2\x94", Truncated, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Utf8Sequence sequence = decodeUtf8(c.text);
        EXPECT_EQ(sequence.status, c.status);
        EXPECT_EQ(sequence.length, c.length);
        EXPECT_EQ(sequence.codePoint, c.codePoint);
        EXPECT_EQ(isValidUtf8(c.text), c.status == Valid && c.length == c.text.size());
    }
}

// Whole strings follow the same rule: each invalid stretch is one '?', and the
// byte after a cut-short sequence is read again.
TEST(Utf8, ToCodePage437MarksEachInvalidStretchOnce) {
    EXPECT_EQ(utf8ToCp437("a\x80\x62"), "a?b");
    EXPECT_EQ(utf8ToCp437("\xE2\x94\x41"), "?A");
    EXPECT_EQ(utf8ToCp437("\xE0\x80\x80\x62"), "?b");
    EXPECT_EQ(utf8ToCp437("─\xE2\x94"), "\xC4?");
}

}  // namespace
}  // namespace pcs
