// The bytes that hand a copied block to the terminal's clipboard.
#include "platform/terminal/clipboard_sequence.h"

#include <gtest/gtest.h>

namespace pcs {
namespace {

TEST(ClipboardSequence, Base64PadsTheLastGroup) {
    using namespace std::literals;
    struct Case {
        std::string_view bytes, encoded;
    };
    const Case cases[] = {{"", ""},        {"f", "Zg=="},        {"fo", "Zm8="},
                          {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {"\xff\xfe\x00"sv, "//4A"}};
    for (const Case& c : cases) EXPECT_EQ(base64(c.bytes), c.encoded) << c.encoded;
}

TEST(ClipboardSequence, IsOsc52ForTheClipboardEndedByBel) {
    // A box's top row and a letter, as UTF-8: E2 94 8C, E2 94 80, E2 94 90, LF, 'a'.
    const std::string osc = "\x1b]52;c;4pSM4pSA4pSQCmE=\a";
    struct Case {
        Multiplexer innermost;
        std::string sequence;
    };
    const Case cases[] = {
        {Multiplexer::None, osc},
        {Multiplexer::GnuScreen, osc},
        // tmux keeps it as a buffer, then hands it on without the selection: the
        // copy through its passthrough keeps the c.
        {Multiplexer::Tmux, osc + "\x1bPtmux;\x1b\x1b]52;c;4pSM4pSA4pSQCmE=\a\x1b\\"},
    };
    for (const Case& c : cases) EXPECT_EQ(clipboardSequence("┌─┐\na", c.innermost), c.sequence);
}

}  // namespace
}  // namespace pcs
