/*
 * Feeds key presses to the keyboard and checks where each one ends up: marked pending on an
 * enabled trap, kept in the buffer, or dropped. Presses come directly through press() or from the
 * scripted platform's queue during waitForInput. A pending mark has no effect until dispatchTraps
 * runs the bound handler, while buffered keys come out through readKey or pollKey. The platform
 * also counts bells and frames and keeps the clock, so lost keys, presented frames and timeouts
 * can be checked as numbers.
 */
#include "console/keyboard.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/editor.h"
#include "platform/pc_keys.h"
#include "platform/scripted_platform.h"

namespace pcs {
namespace {

// The name must be one that parseKeyName knows, because its result is dereferenced without a
// check.
KeyPress key(std::string_view name) { return *parseKeyName(name); }

KeyPress withFlags(KeyPress press, std::uint8_t extra) {
    press.shiftFlags |= extra;
    return press;
}

struct KeyboardTest : ::testing::Test {
    ScriptedPlatform platform;
    Editor editor{platform};
    Keyboard& keyboard = editor.keyboard;

    // Static so that handlers without captures can reach it; it therefore outlives each fixture,
    // and SetUp has to zero it before every test.
    static inline int runs = 0;
    static void countRun(Editor&) { ++runs; }
    void SetUp() override { runs = 0; }
};

// The fixed traps tried here, 1 and 11, go by the key: F1 fires with Shift, Ctrl or Alt, and Up
// fires with Num Lock, but the extended prefix stops it. Traps set with defineKey need the exact
// state, so Caps Lock or Num Lock sends Ctrl+W to the buffer; only the two Shift bits count as
// one.
TEST_F(KeyboardTest, CatchingRule) {
    struct Case {
        const char* name;
        KeyPress press;
        int expectedTrap;  // 0: the key goes to the buffer
    };
    keyboard.defineKey(15, {ShiftFlag::Ctrl, 0x11});  // Ctrl+W
    keyboard.defineKey(16, {ShiftFlag::Alt, 0x53});   // Alt+Del
    keyboard.defineKey(17, {0x01, 0x1E});             // Shift+A, defined with one Shift bit
    keyboard.defineKey(18, {ShiftFlag::Ctrl, 0x2E});  // defined but left off
    for (int trap : {1, 11, 15, 16, 17}) keyboard.enableTrap(trap);
    const Case cases[] = {
        {"F1", key("F1"), 1},
        {"Shift+F1 fires trap 1 too", key("Shift+F1"), 1},
        {"Ctrl+F1", key("Ctrl+F1"), 1},
        {"Alt+F1", key("Alt+F1"), 1},
        {"F2 is off", key("F2"), 0},
        {"Up with Num Lock", withFlags(key("Up"), ShiftFlag::NumLock), 11},
        {"Up with the extended prefix is no fixed trap", withFlags(key("Up"), ShiftFlag::ExtendedPrefix), 0},
        {"Ctrl+W", key("Ctrl+W"), 15},
        {"Ctrl+W with Caps Lock", withFlags(key("Ctrl+W"), ShiftFlag::CapsLock), 0},
        {"Ctrl+W with Num Lock", withFlags(key("Ctrl+W"), ShiftFlag::NumLock), 0},
        {"Ctrl+Shift+W is another state", key("Ctrl+Shift+W"), 0},
        {"Alt+Del", key("Alt+Del"), 16},
        {"Alt+Del of the grey key", withFlags(key("Alt+Del"), ShiftFlag::ExtendedPrefix), 0},
        {"either Shift bit matches", key("A"), 17},
        {"a matching trap that is off passes", key("Ctrl+C"), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        keyboard.clearBuffer();
        // Holds from the second case on because the dispatch that ends each round clears the mark.
        for (int t = 1; t <= TrapCount; ++t) ASSERT_FALSE(keyboard.pending(t));
        keyboard.press(c.press);
        // With expectedTrap 0 no t matches, so every trap must be unmarked and the key must be in
        // the buffer instead.
        for (int t = 1; t <= TrapCount; ++t) EXPECT_EQ(keyboard.pending(t), t == c.expectedTrap) << "trap " << t;
        EXPECT_EQ(keyboard.bufferEmpty(), c.expectedTrap != 0);
        dispatchTraps(editor);  // handlers unbound: just clears the mark
    }
}

// Traps 15 and 20 share one key: the search must not stop at the first match when that trap is
// off.
TEST_F(KeyboardTest, AUserTrapOffIsPassedOverForALaterOne) {
    keyboard.defineKey(15, {ShiftFlag::Ctrl, 0x11});
    keyboard.defineKey(20, {ShiftFlag::Ctrl, 0x11});
    keyboard.enableTrap(20);
    keyboard.press(key("Ctrl+W"));
    EXPECT_FALSE(keyboard.pending(15));
    EXPECT_TRUE(keyboard.pending(20));
}

TEST_F(KeyboardTest, DisablingForgetsAPendingPressAndTheKeyThenReachesTheBuffer) {
    keyboard.enableTrap(2);
    editor.traps.bind(2, countRun);
    keyboard.press(key("F2"));
    keyboard.disableTrap(2);
    dispatchTraps(editor);
    EXPECT_EQ(runs, 0);
    keyboard.press(key("F2"));
    // An extended key reads as a zero byte plus its code; the explicit length 2 is needed because
    // the literal would otherwise end at the zero.
    EXPECT_EQ(keyboard.readKey(), std::string("\0\x3C", 2));
}

TEST_F(KeyboardTest, AHeldTrapRemembersOnePressAndRunsOnceMore) {
    static Keyboard* board;
    board = &keyboard;
    keyboard.enableTrap(5);
    // Both presses arrive while the trap is held. One is remembered and causes the second run, the
    // other is lost rather than buffered, and the count check keeps the second run from pressing
    // again.
    editor.traps.bind(5, [](Editor& e) {
        if (++runs == 1) {
            e.keyboard.press(*parseKeyName("F5"));
            e.keyboard.press(*parseKeyName("F5"));
            EXPECT_EQ(board->state(5), TrapState::Held);
        }
    });
    keyboard.press(key("F5"));
    dispatchTraps(editor);
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(keyboard.state(5), TrapState::On);
    EXPECT_TRUE(keyboard.bufferEmpty());
}

TEST_F(KeyboardTest, AHandlerThatSwitchesItsTrapOffLeavesItOff) {
    keyboard.enableTrap(3);
    // The return from a handler turns a held trap on again, but must not undo a switch-off made
    // inside the handler.
    editor.traps.bind(3, [](Editor& e) { e.keyboard.disableTrap(3); });
    keyboard.press(key("F3"));
    dispatchTraps(editor);
    EXPECT_EQ(keyboard.state(3), TrapState::Off);
}

TEST_F(KeyboardTest, SoftKeysExpandInReadKeyButNotInPollKey) {
    editor.screen.setLabel(1, "Help");
    keyboard.press(key("F1"));
    std::string read;
    // The bar after each read shows that the label arrives as four separate one-character keys,
    // not as one string.
    for (std::string k; !(k = keyboard.readKey()).empty();) read += k + "|";
    EXPECT_EQ(read, "H|e|l|p|");
    keyboard.press(key("F2"));  // empty label: an ordinary extended key
    EXPECT_EQ(keyboard.readKey(), std::string("\0\x3C", 2));
    keyboard.press(key("Shift+F1"));  // with Shift no expansion
    EXPECT_EQ(keyboard.readKey(), std::string("\0\x54", 2));
    keyboard.press(key("F1"));
    PolledKey polled = keyboard.pollKey();
    EXPECT_EQ(polled.kind, KeyKind::Extended);
    EXPECT_EQ(polled.code, 59);
    keyboard.press(key("Enter"));
    polled = keyboard.pollKey();
    EXPECT_EQ(polled.kind, KeyKind::Ordinary);
    EXPECT_EQ(polled.code, 13);
    EXPECT_EQ(keyboard.pollKey().kind, KeyKind::None);
}

TEST_F(KeyboardTest, ReadKeyCodes) {
    const std::pair<const char*, std::string> cases[] = {
        {"Ins", std::string("\0\x52", 2)},
        {"Home", std::string("\0\x47", 2)},
        {"Ctrl+Home", std::string("\0\x77", 2)},
        {"Alt+C", std::string("\0\x2E", 2)},
        {"Alt+Home", std::string("\0\x97", 2)},
        {"Backspace", "\x08"},
        {"Ctrl+A", "\x01"},
        {"Esc", "\x1B"},
    };
    for (const auto& [name, expected] : cases) {
        SCOPED_TRACE(name);
        keyboard.press(key(name));
        EXPECT_EQ(keyboard.readKey(), expected);
    }
    EXPECT_EQ(keyboard.readKey(), "");
}

TEST_F(KeyboardTest, WaitingPresentsOnlyWhenNoKeyIsWaiting) {
    const KeyPress burst[] = {key("a"), key("b"), key("c")};
    platform.queueKeys(burst);
    for (int i = 0; i < 3; ++i) {
        keyboard.waitForInput();
        keyboard.readKey();
    }
    EXPECT_EQ(platform.frameCount(), 0);  // keys were waiting each time
    // Nothing is left in the queue, so the wait runs to its deadline and returns false; the
    // scripted clock then stands exactly on that deadline.
    EXPECT_FALSE(keyboard.waitForInput(Reading::BufferAndTraps, platform.now() + 3.0));
    EXPECT_EQ(platform.frameCount(), 1);  // the burst is presented once, after its last key
    EXPECT_DOUBLE_EQ(platform.now(), 3.0);
}

TEST_F(KeyboardTest, ATypedKeyLeftInTheBufferStillLetsATrapsOnlyWaitBlock) {
    keyboard.press(key("x"));
    const KeyPress next[] = {key("F2")};
    platform.queueKeys(next);
    EXPECT_TRUE(keyboard.waitForInput(Reading::TrapsOnly));
    EXPECT_FALSE(platform.keyWaiting());  // it took the next key instead of returning at once
}

// As a PC keyboard's buffer: 15 keys kept, the rest lost with one bell until
// there is room again; a trapped key is no buffered key and is still caught.
TEST_F(KeyboardTest, TheBufferKeepsFifteenKeysAndRingsOnceWhenFull) {
    keyboard.enableTrap(2);
    // The first 15 presses, "a" to "o", fill the buffer; the other 25 are lost with a single bell.
    for (int i = 0; i < 40; ++i) keyboard.press(pressForCharacter(static_cast<std::uint8_t>('a' + i % 26)));
    EXPECT_EQ(platform.bellCount(), 1);
    keyboard.press(key("F2"));
    EXPECT_TRUE(keyboard.pending(2));
    EXPECT_EQ(keyboard.readKey(), "a");
    // Reading "a" freed one place: "!" takes it, and "?" finds the buffer full and rings again.
    keyboard.press(pressForCharacter('!'));
    keyboard.press(pressForCharacter('?'));
    EXPECT_EQ(platform.bellCount(), 2) << "full again after the room one key made";
    std::string kept;
    for (std::string k; !(k = keyboard.readKey()).empty();) kept += k;
    EXPECT_EQ(kept, "bcdefghijklmno!");
}

std::vector<KeyPress> pasteOf(std::string_view text) {
    std::vector<KeyPress> keys;
    // keys.empty() is true only for the first character, which marks where the paste begins;
    // pasteEnd() closes it, so even "!" makes two presses.
    for (char c : text) keys.push_back(pasted(pressForCharacter(static_cast<std::uint8_t>(c)), keys.empty()));
    keys.push_back(pasteEnd());
    return keys;
}

// Where pastes are refused each is dropped whole with one bell, whether it comes
// in then or waits in the buffer from before; where they are typed it is kept whole.
TEST_F(KeyboardTest, ARefusedPasteIsDroppedWholeWithOneBell) {
    {
        // The refusal lasts as long as this object, so the paste after the block is kept again.
        Keyboard::PastesAre refused(keyboard, PasteUse::Refused);
        for (const KeyPress& k : pasteOf("two\rpastes")) keyboard.press(k);
        for (const KeyPress& k : pasteOf("!")) keyboard.press(k);
        keyboard.press(pressForCharacter('k'));
        EXPECT_EQ(platform.bellCount(), 2);
        EXPECT_EQ(keyboard.readKey(), "k");
    }
    for (const KeyPress& k : pasteOf("waits")) keyboard.press(k);
    keyboard.press(pressForCharacter('k'));
    EXPECT_TRUE(keyboard.pasteWaiting());
    {
        Keyboard::PastesAre refused(keyboard, PasteUse::Refused);
        // The paste was buffered while still allowed; this read drops it with one bell and returns
        // the typed key behind it.
        EXPECT_EQ(keyboard.pollKey().code, 'k');
        EXPECT_EQ(platform.bellCount(), 3);
    }
    // Five characters over the limit cost the whole paste, not just the last five, and ring once.
    std::vector<KeyPress> longPaste = pasteOf(std::string(BufferedKeyLimit + 5, 'p'));
    for (const KeyPress& k : longPaste) keyboard.press(k);
    EXPECT_TRUE(keyboard.bufferEmpty()) << "a paste that cannot be kept whole is not kept at all";
    EXPECT_EQ(platform.bellCount(), 4);
}

}  // namespace
}  // namespace pcs
