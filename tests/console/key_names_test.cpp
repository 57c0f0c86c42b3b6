#include "console/key_names.h"

#include <gtest/gtest.h>

#include "model/editor.h"
#include "platform/scripted_platform.h"

namespace pcs {
namespace {

// The codes the binding tables were written with before they named their keys.
static_assert(userKey("Ctrl+W").shiftFlags == ShiftFlag::Ctrl && userKey("Ctrl+W").scanCode == 0x11);
static_assert(userKey("Alt+1").shiftFlags == ShiftFlag::Alt && userKey("Alt+1").scanCode == 0x02);
static_assert(userKey("Ins").shiftFlags == 0 && userKey("Ins").scanCode == 0x52);
static_assert(bufferCode("Ctrl+Home") == 119 && bufferCode("Alt+H") == 35 && bufferCode("PgDn") == 81);
static_assert(characterCode("Esc") == 27 && characterCode("Enter") == 13 && characterCode("Backspace") == 8);
static_assert(scanCode("F1") == 0x3B && scanCode("Down") == 0x50);

// One name, both ways a mode can take the key: a user trap defined with userKey
// catches the press of that name, and with the trap off readKey gives bufferCode.
struct NamedKey {
    std::string_view name;
    UserKey trapKey;
    std::uint8_t code;
};
consteval NamedKey named(std::string_view name) { return {name, userKey(name), bufferCode(name)}; }
constexpr NamedKey NamedKeys[] = {named("Ctrl+Home"), named("Alt+Home"), named("Alt+Del"),
                                  named("Alt+R"),     named("PgDn"),     named("Shift+F1")};

TEST(KeyNames, ATrapAndTheBufferAgreeOnTheNamedKey) {
    ScriptedPlatform platform;
    Editor editor{platform};
    Keyboard& keyboard = editor.keyboard;
    for (const NamedKey& key : NamedKeys) {
        SCOPED_TRACE(key.name);
        KeyPress press = *parseKeyName(key.name);
        keyboard.defineKey(FirstUserTrap, key.trapKey);
        keyboard.enableTrap(FirstUserTrap);
        keyboard.press(press);
        EXPECT_TRUE(keyboard.pending(FirstUserTrap));
        EXPECT_TRUE(keyboard.bufferEmpty());
        keyboard.disableTrap(FirstUserTrap);
        keyboard.press(press);
        EXPECT_EQ(keyboard.readKey(), std::string({'\0', static_cast<char>(key.code)}));
    }
}

}  // namespace
}  // namespace pcs
