// The keys the end-to-end tests send are the keys the program reads: each entry of
// the test table decodes, through the program's own decoder, to the key it names.
#include <gtest/gtest.h>

#include "platform/pc_keys.h"
#include "platform/terminal/key_decoder.h"
#include "support/terminal_keys.h"

namespace pcs {
namespace {

TEST(TerminalKeys, EachDecodesToTheKeyItNames) {
    for (const testing::TerminalKey& key : testing::TerminalKeys) {
        SCOPED_TRACE(std::string(key.name));
        KeyDecoder decoder;
        decoder.feed(key.bytes);
        decoder.flush();
        std::optional<KeyPress> named = parseKeyName(key.name);
        ASSERT_TRUE(named);
        EXPECT_EQ(decoder.take(), named);
        EXPECT_FALSE(decoder.take());
    }
}

TEST(TerminalKeys, NamesRunTogetherAsTyped) {
    EXPECT_EQ(testing::terminalKeys("F2  Down Enter"), "\x1bOQ\x1b[B\r");
    EXPECT_THROW(testing::terminalKey("Hyper+Q"), std::invalid_argument);
}

}  // namespace
}  // namespace pcs
