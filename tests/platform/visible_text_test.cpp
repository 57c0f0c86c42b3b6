#include "platform/visible_text.h"

#include <gtest/gtest.h>

#include <array>

namespace pcs {
namespace {

TEST(VisibleText, ControlsC1AndBytesThatAreNotUtf8AreShownAsHex) {
    struct Case {
        std::string_view text;
        std::string_view shown;
    };
    using namespace std::string_view_literals;
    const Case cases[] = {
        {"plain name.scr", "plain name.scr"},
        {"café ☺ ╔═╗ a\\b", "café ☺ ╔═╗ a\\b"},              // printable UTF-8 and backslashes stay
        {"\x1b]0;title\x07.txt", "\\x1B]0;title\\x07.txt"},  // would set the terminal's title
        {"\t\n\r\x7f"sv, "\\x09\\x0A\\x0D\\x7F"},
        {"a\0b"sv, "a\\x00b"},
        {"\xc2\x9b[2J", "\\xC2\\x9B[2J"},            // C1 CSI, as UTF-8
        {"\xc2\x85\xc2\xa0", "\\xC2\\x85\xc2\xa0"},  // NEL is a control, the no-break space is not
        {"caf\x82", "caf\\x82"},                     // a byte that is not UTF-8 (code page 437 é)
        {"\x9b", "\\x9B"},                           // a bare C1 byte
        {"\xc0\xaf", "\\xC0\\xAF"},                  // overlong
        {"\xed\xa0\x80", "\\xED\\xA0\\x80"},         // a surrogate
        {"ab\xe2\x94", "ab\\xE2\\x94"},              // cut off by the end
        {"\xe2(x", "\\xE2(x"},                       // cut short: the next byte starts afresh
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(visibleText(c.text), c.shown) << c.shown;
}

TEST(VisibleText, IntoABufferWritesWhatFitsAndTellsTheWholeLength) {
    std::array<char, 6> buffer{};
    buffer.fill('#');
    EXPECT_EQ(visibleTextInto("ab\x1b", buffer), 6u);
    EXPECT_EQ(std::string_view(buffer.data(), 6), "ab\\x1B");
    EXPECT_EQ(visibleTextInto("abc\x1b", buffer), 7u);  // too long: cut, nothing past the end
    EXPECT_EQ(std::string_view(buffer.data(), 6), "abc\\x1");
}

}  // namespace
}  // namespace pcs
