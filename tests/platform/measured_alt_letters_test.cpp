// Alt+A, Alt+U, Alt+I, Alt+B and Alt+P as eight terminals sent them (the table in
// doc/terminals.md): every measured form, and the stand-ins where a terminal keeps
// the key, reaches the program as the Alt key with its extended code; through a
// multiplexer in a default xterm Alt arrives as a Latin-1 letter, which is typed.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/pc_keys.h"
#include "platform/terminal/key_decoder.h"
#include "platform/terminal/key_sequences.h"

namespace pcs {
namespace {

// The extended code of Alt with a letter is the letter key's scan code.
struct AltLetter {
    std::string_view name;
    std::uint8_t extended;
};
constexpr std::array<AltLetter, 5> AltLetters = {{
    {"Alt+A", 0x1E},
    {"Alt+U", 0x16},
    {"Alt+I", 0x17},
    {"Alt+B", 0x30},
    {"Alt+P", 0x19},
}};

enum class Pressed { AltLetter, EscThenLetter, ShiftAltLetter };
constexpr std::array<std::string_view, 3> PressedNames = {"with Alt", "as Esc then the letter", "with Shift+Alt"};

// What one terminal sent for the five keys pressed one way, in AltLetters' order;
// empty where the terminal kept the key.
struct MeasuredForms {
    std::string_view terminal;
    TerminalFamily family;  // by the TERM the terminal sets
    Pressed pressed;
    std::array<std::string_view, 5> sent;
};

// clang-format off
constexpr MeasuredForms Measured[] = {
    {"xterm", TerminalFamily::Other, Pressed::AltLetter, {"\x1b" "a", "\x1b" "u", "\x1b" "i", "\x1b" "b", "\x1b" "p"}},
    {"rxvt-unicode", TerminalFamily::Rxvt, Pressed::AltLetter, {"\x1b" "a", "\x1b" "u", "\x1b" "i", "\x1b" "b", "\x1b" "p"}},
    {"st", TerminalFamily::St, Pressed::AltLetter, {"\x1b" "a", "\x1b" "u", "\x1b" "i", "\x1b" "b", "\x1b" "p"}},
    {"kitty", TerminalFamily::Other, Pressed::AltLetter, {"\x1b" "a", "\x1b" "u", "\x1b" "i", "\x1b" "b", "\x1b" "p"}},
    {"xfce4-terminal", TerminalFamily::Other, Pressed::AltLetter, {"", "\x1b" "u", "\x1b" "i", "\x1b" "b", "\x1b" "p"}},
    {"sakura", TerminalFamily::Other, Pressed::AltLetter, {"\x1b" "a", "\x1b" "u", "\x1b" "i", "\x1b" "b", "\x1b" "p"}},
    // tmux and screen in an xterm with metaSendsEscape set.
    {"tmux", TerminalFamily::Other, Pressed::AltLetter, {"\x1b" "a", "\x1b" "u", "\x1b" "i", "\x1b" "b", "\x1b" "p"}},
    {"screen", TerminalFamily::Other, Pressed::AltLetter, {"\x1b" "a", "\x1b" "u", "\x1b" "i", "\x1b" "b", "\x1b" "p"}},
    // Where the terminal keeps Alt+A: xfce4-terminal's Tabs menu.
    {"xfce4-terminal", TerminalFamily::Other, Pressed::ShiftAltLetter, {"\x1b" "A", "\x1b" "U", "\x1b" "I", "\x1b" "B", "\x1b" "P"}},
    // Esc, then the letter before the silence that makes Esc a key; the same in every terminal.
    {"xterm", TerminalFamily::Other, Pressed::EscThenLetter, {"\x1b" "a", "\x1b" "u", "\x1b" "i", "\x1b" "b", "\x1b" "p"}},
    {"rxvt-unicode", TerminalFamily::Rxvt, Pressed::EscThenLetter, {"\x1b" "a", "\x1b" "u", "\x1b" "i", "\x1b" "b", "\x1b" "p"}},
    {"st", TerminalFamily::St, Pressed::EscThenLetter, {"\x1b" "a", "\x1b" "u", "\x1b" "i", "\x1b" "b", "\x1b" "p"}},
    {"tmux, default xterm", TerminalFamily::Other, Pressed::EscThenLetter, {"\x1b" "a", "\x1b" "u", "\x1b" "i", "\x1b" "b", "\x1b" "p"}},
};
// clang-format on

// ESC P also opens a device control string, so alone it is a key only once the
// terminal stays silent; every other form is a key as soon as it is read.
bool waitsForSilence(std::string_view sent) { return sent == "\x1bP"; }

std::optional<KeyPress> decodeAsTyped(std::string_view sent, TerminalFamily family, Pressed pressed) {
    KeyDecoder decoder(family);
    if (pressed == Pressed::EscThenLetter) {
        decoder.feed(sent.substr(0, 1));  // Esc and the letter come in reads of their own
        EXPECT_FALSE(decoder.hasKey());
        sent.remove_prefix(1);
    }
    decoder.feed(sent);
    if (waitsForSilence(sent)) {
        EXPECT_FALSE(decoder.hasKey());
        decoder.flush();
    }
    std::optional<KeyPress> key = decoder.take();
    EXPECT_FALSE(decoder.take()) << "one key only";
    EXPECT_FALSE(decoder.holdsIncomplete());
    return key;
}

TEST(MeasuredAltLetters, EveryMeasuredFormIsTheAltKey) {
    for (const MeasuredForms& row : Measured)
        for (std::size_t i = 0; i < AltLetters.size(); ++i) {
            if (row.sent[i].empty()) continue;  // taken: the stand-in rows cover it
            SCOPED_TRACE(std::string(row.terminal) + ": " + std::string(AltLetters[i].name) + " pressed " +
                         std::string(PressedNames[static_cast<std::size_t>(row.pressed)]));
            std::optional<KeyPress> key = decodeAsTyped(row.sent[i], row.family, row.pressed);
            ASSERT_TRUE(key);
            EXPECT_EQ(key->ascii, 0);
            EXPECT_EQ(key->extended, AltLetters[i].extended);
            EXPECT_EQ(key->scanCode, AltLetters[i].extended);
            EXPECT_NE(key->shiftFlags & ShiftFlag::Alt, 0);
            bool shifted = row.pressed == Pressed::ShiftAltLetter;  // the same code, with Shift held as well
            EXPECT_EQ(key, parseKeyName((shifted ? "Shift+" : "") + std::string(AltLetters[i].name)));
        }
}

TEST(MeasuredAltLetters, EveryTakenKeyHasAStandIn) {
    for (const MeasuredForms& row : Measured)
        for (std::size_t i = 0; i < AltLetters.size(); ++i) {
            if (!row.sent[i].empty()) continue;
            SCOPED_TRACE(std::string(row.terminal) + " " + std::string(AltLetters[i].name));
            bool standIn = false;
            for (const MeasuredForms& other : Measured)
                standIn |= other.terminal == row.terminal && other.pressed != row.pressed && !other.sent[i].empty();
            EXPECT_TRUE(standIn);
        }
}

// tmux 3.3a and GNU screen 4.9.0 in an xterm with its default settings: Alt sets
// the eighth bit and the multiplexer passes the Latin-1 letter on in UTF-8. Those
// are the bytes a keyboard with á or é sends, so they are typed as letters; õ and
// ð have no code page 437 byte.
TEST(MeasuredAltLetters, ThroughAMultiplexerInADefaultXtermAltIsALatin1Letter) {
    struct Case {
        std::string_view sent;
        KeyPress typed;
    };
    const std::array<Case, 5> cases = {{
        {"\xc3\xa1", pressForEnteredCode(0xA0)},  // á for Alt+A
        {"\xc3\xb5", CharacterWithoutGlyph},      // õ for Alt+U
        {"\xc3\xa9", pressForEnteredCode(0x82)},  // é for Alt+I
        {"\xc3\xa2", pressForEnteredCode(0x83)},  // â for Alt+B
        {"\xc3\xb0", CharacterWithoutGlyph},      // ð for Alt+P
    }};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.sent));
        EXPECT_EQ(decodeAsTyped(c.sent, TerminalFamily::Other, Pressed::AltLetter), c.typed);
    }
}

}  // namespace
}  // namespace pcs
