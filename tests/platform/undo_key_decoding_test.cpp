// Where Alt does not reach the program, Esc then z and Esc then y stand in for
// Alt+Z and Alt+Y: the letter must come before the silence that makes Esc a key.
#include <gtest/gtest.h>

#include <string_view>

#include "platform/pc_keys.h"
#include "platform/terminal/key_decoder.h"

namespace pcs {
namespace {

TEST(UndoKeyDecoding, EscThenTheLetterBeforeTheTimeoutIsTheAltKey) {
    struct Case {
        std::string_view letter;
        std::uint8_t extended;  // what the main loop reads: 0,44 and 0,21
    };
    for (const Case c : {Case{"z", 44}, Case{"y", 21}, Case{"Z", 44}, Case{"Y", 21}}) {
        SCOPED_TRACE(c.letter);
        KeyDecoder decoder;
        decoder.feed("\x1b");  // the letter arrives in a read of its own
        EXPECT_FALSE(decoder.hasKey());
        EXPECT_TRUE(decoder.holdsIncomplete());
        decoder.feed(c.letter);
        std::optional<KeyPress> key = decoder.take();
        ASSERT_TRUE(key);
        EXPECT_EQ(key->ascii, 0);
        EXPECT_EQ(key->extended, c.extended);
        EXPECT_FALSE(decoder.take());
    }
}

TEST(UndoKeyDecoding, EscAfterTheTimeoutIsEscAndTheLetterIsTyped) {
    KeyDecoder decoder;
    decoder.feed("\x1b");
    decoder.flush();  // the silence passed
    decoder.feed("z");
    EXPECT_EQ(decoder.take(), parseKeyName("Esc"));
    EXPECT_EQ(decoder.take(), parseKeyName("z"));
}

}  // namespace
}  // namespace pcs
