// The PC keyboard as data: every key once, with its scan code and the buffer code
// the BIOS gives it plain, with Shift, with Ctrl and with Alt. The terminal back end
// and the test rig both build key presses from this table, so a key is spelled once.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "platform/platform.h"

namespace pcs {

// A BIOS buffer word: low byte the character, high byte the scan code, or, when
// the character is 0, the extended code. 0 means the combination gives nothing.
using BufferWord = std::uint16_t;

struct PcKey {
    std::string_view name;  // "a", "F1", "Home", "Enter", ...
    std::uint8_t scanCode;
    BufferWord plain, shifted, control, alternate;
};

enum Modifier : std::uint8_t { NoModifier = 0, WithShift = 1, WithCtrl = 2, WithAlt = 4 };

std::span<const PcKey> pcKeys();
const PcKey* findPcKey(std::string_view name);

// The press of a key with modifiers held; Alt wins over Ctrl, Ctrl over Shift, as
// the BIOS decides. A combination without a code gives ascii 0 and extended 0.
KeyPress pressOf(const PcKey& key, std::uint8_t modifiers);

// The key that types this byte: a letter or sign key (with Shift when needed),
// a Ctrl combination for control codes; other bytes come with scan code 0, as
// characters entered by their code do.
KeyPress pressForCharacter(std::uint8_t byte);

// A byte entered by its code (Alt and the keypad digits): scan code 0, so even
// 1-31 arrive as characters (a typed ☺ or ♥), never as Ctrl combinations.
KeyPress pressForEnteredCode(std::uint8_t byte);

// "Ctrl+Home", "Shift+F1", "Alt+1", "Enter", "a", "A" (Shift+a). Unknown: nullopt.
std::optional<KeyPress> parseKeyName(std::string_view name);

// A character the terminal sent that has no code page 437 glyph: an extended
// code no PC key has, so nothing binds it and an answer can refuse it aloud.
inline constexpr KeyPress CharacterWithoutGlyph{.scanCode = 0, .shiftFlags = 0, .ascii = 0, .extended = 0xFF};

}  // namespace pcs
