// The bytes that set the terminal window's title.
#include "platform/terminal/title_sequence.h"

#include <gtest/gtest.h>

#include <string>

namespace pcs {
namespace {

TEST(TitleSequence, IsOsc2EndedByBelWithoutTheBytesThatCouldEndItEarly) {
    struct Case {
        const char* name;
        std::string text, sequence;
    };
    const Case cases[] = {
        {"plain", "menu.ans 12:40", "\x1b]2;menu.ans 12:40\a"},
        {"UTF-8 kept", "caf\xc3\xa9 \xe2\x94\x8c", "\x1b]2;caf\xc3\xa9 \xe2\x94\x8c\a"},
        {"BEL and ESC dropped", "a\ab\x1b\\c", "\x1b]2;ab\\c\a"},
        {"C1 string terminator dropped",
         "a\xc2\x9c"
         "b",
         "\x1b]2;ab\a"},
        {"DEL and line ends dropped", "a\x7f\r\nb", "\x1b]2;ab\a"},
        {"cut at 256 bytes, never inside a character", std::string(255, 'x') + "\xc3\xa9",
         "\x1b]2;" + std::string(255, 'x') + '\a'},
    };
    for (const Case& c : cases) EXPECT_EQ(titleSequence(c.text), c.sequence) << c.name;
}

}  // namespace
}  // namespace pcs
