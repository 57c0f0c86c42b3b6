// The PC keyboard as data: every key once, with its scan code and the buffer code
// the BIOS gives it plain, with Shift, with Ctrl and with Alt. The terminal back end,
// the binding tables of every mode and the test rig all build key presses from this
// table, so a key is spelled once. The lookups are constexpr: a binding row names its
// key ("Ctrl+Home") and an unknown name fails to compile (console/key_names.h).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <utility>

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

// name, scan code, then the buffer words: plain, Shift, Ctrl, Alt.
// The grey editing keys give the same codes with Shift as without.
inline constexpr std::array<PcKey, 74> PcKeyTable = {{
    {"Esc", 0x01, 0x011B, 0x011B, 0x011B, 0x0100},
    {"1", 0x02, 0x0231, 0x0221, 0x0000, 0x7800},
    {"2", 0x03, 0x0332, 0x0340, 0x0300, 0x7900},  // Ctrl+2 is the NUL key, 0,3
    {"3", 0x04, 0x0433, 0x0423, 0x0000, 0x7A00},
    {"4", 0x05, 0x0534, 0x0524, 0x0000, 0x7B00},
    {"5", 0x06, 0x0635, 0x0625, 0x0000, 0x7C00},
    {"6", 0x07, 0x0736, 0x075E, 0x071E, 0x7D00},
    {"7", 0x08, 0x0837, 0x0826, 0x0000, 0x7E00},
    {"8", 0x09, 0x0938, 0x092A, 0x0000, 0x7F00},
    {"9", 0x0A, 0x0A39, 0x0A28, 0x0000, 0x8000},
    {"0", 0x0B, 0x0B30, 0x0B29, 0x0000, 0x8100},
    {"-", 0x0C, 0x0C2D, 0x0C5F, 0x0C1F, 0x8200},
    {"=", 0x0D, 0x0D3D, 0x0D2B, 0x0000, 0x8300},
    {"Backspace", 0x0E, 0x0E08, 0x0E08, 0x0E7F, 0x0E00},
    {"Tab", 0x0F, 0x0F09, 0x0F00, 0x9400, 0xA500},
    {"q", 0x10, 0x1071, 0x1051, 0x1011, 0x1000},
    {"w", 0x11, 0x1177, 0x1157, 0x1117, 0x1100},
    {"e", 0x12, 0x1265, 0x1245, 0x1205, 0x1200},
    {"r", 0x13, 0x1372, 0x1352, 0x1312, 0x1300},
    {"t", 0x14, 0x1474, 0x1454, 0x1414, 0x1400},
    {"y", 0x15, 0x1579, 0x1559, 0x1519, 0x1500},
    {"u", 0x16, 0x1675, 0x1655, 0x1615, 0x1600},
    {"i", 0x17, 0x1769, 0x1749, 0x1709, 0x1700},
    {"o", 0x18, 0x186F, 0x184F, 0x180F, 0x1800},
    {"p", 0x19, 0x1970, 0x1950, 0x1910, 0x1900},
    {"[", 0x1A, 0x1A5B, 0x1A7B, 0x1A1B, 0x1A00},
    {"]", 0x1B, 0x1B5D, 0x1B7D, 0x1B1D, 0x1B00},
    {"Enter", 0x1C, 0x1C0D, 0x1C0D, 0x1C0A, 0x1C00},
    {"a", 0x1E, 0x1E61, 0x1E41, 0x1E01, 0x1E00},
    {"s", 0x1F, 0x1F73, 0x1F53, 0x1F13, 0x1F00},
    {"d", 0x20, 0x2064, 0x2044, 0x2004, 0x2000},
    {"f", 0x21, 0x2166, 0x2146, 0x2106, 0x2100},
    {"g", 0x22, 0x2267, 0x2247, 0x2207, 0x2200},
    {"h", 0x23, 0x2368, 0x2348, 0x2308, 0x2300},
    {"j", 0x24, 0x246A, 0x244A, 0x240A, 0x2400},
    {"k", 0x25, 0x256B, 0x254B, 0x250B, 0x2500},
    {"l", 0x26, 0x266C, 0x264C, 0x260C, 0x2600},
    {";", 0x27, 0x273B, 0x273A, 0x0000, 0x2700},
    {"'", 0x28, 0x2827, 0x2822, 0x0000, 0x2800},
    {"`", 0x29, 0x2960, 0x297E, 0x0000, 0x2900},
    {"\\", 0x2B, 0x2B5C, 0x2B7C, 0x2B1C, 0x2B00},
    {"z", 0x2C, 0x2C7A, 0x2C5A, 0x2C1A, 0x2C00},
    {"x", 0x2D, 0x2D78, 0x2D58, 0x2D18, 0x2D00},
    {"c", 0x2E, 0x2E63, 0x2E43, 0x2E03, 0x2E00},
    {"v", 0x2F, 0x2F76, 0x2F56, 0x2F16, 0x2F00},
    {"b", 0x30, 0x3062, 0x3042, 0x3002, 0x3000},
    {"n", 0x31, 0x316E, 0x314E, 0x310E, 0x3100},
    {"m", 0x32, 0x326D, 0x324D, 0x320D, 0x3200},
    {",", 0x33, 0x332C, 0x333C, 0x0000, 0x3300},
    {".", 0x34, 0x342E, 0x343E, 0x0000, 0x3400},
    {"/", 0x35, 0x352F, 0x353F, 0x0000, 0x3500},
    {"Space", 0x39, 0x3920, 0x3920, 0x3920, 0x3920},
    {"F1", 0x3B, 0x3B00, 0x5400, 0x5E00, 0x6800},
    {"F2", 0x3C, 0x3C00, 0x5500, 0x5F00, 0x6900},
    {"F3", 0x3D, 0x3D00, 0x5600, 0x6000, 0x6A00},
    {"F4", 0x3E, 0x3E00, 0x5700, 0x6100, 0x6B00},
    {"F5", 0x3F, 0x3F00, 0x5800, 0x6200, 0x6C00},
    {"F6", 0x40, 0x4000, 0x5900, 0x6300, 0x6D00},
    {"F7", 0x41, 0x4100, 0x5A00, 0x6400, 0x6E00},
    {"F8", 0x42, 0x4200, 0x5B00, 0x6500, 0x6F00},
    {"F9", 0x43, 0x4300, 0x5C00, 0x6600, 0x7000},
    {"F10", 0x44, 0x4400, 0x5D00, 0x6700, 0x7100},
    {"F11", 0x57, 0x8500, 0x8700, 0x8900, 0x8B00},
    {"F12", 0x58, 0x8600, 0x8800, 0x8A00, 0x8C00},
    {"Home", 0x47, 0x4700, 0x4700, 0x7700, 0x9700},  // Ctrl+Home 0,119; Alt+Home 0,151
    {"Up", 0x48, 0x4800, 0x4800, 0x8D00, 0x9800},
    {"PgUp", 0x49, 0x4900, 0x4900, 0x8400, 0x9900},
    {"Left", 0x4B, 0x4B00, 0x4B00, 0x7300, 0x9B00},
    {"Right", 0x4D, 0x4D00, 0x4D00, 0x7400, 0x9D00},
    {"End", 0x4F, 0x4F00, 0x4F00, 0x7500, 0x9F00},
    {"Down", 0x50, 0x5000, 0x5000, 0x9100, 0xA000},
    {"PgDn", 0x51, 0x5100, 0x5100, 0x7600, 0xA100},
    {"Ins", 0x52, 0x5200, 0x5200, 0x9200, 0xA200},  // Alt+Ins 0,162
    {"Del", 0x53, 0x5300, 0x5300, 0x9300, 0xA300},  // Alt+Del 0,163
}};

constexpr std::span<const PcKey> pcKeys() { return PcKeyTable; }

namespace detail {
// By index, not by pointer: compilers that may not assume an object's address is
// non-null (GCC under the sanitizers) cannot compare a pointer with null while compiling.
inline constexpr std::size_t NoPcKey = PcKeyTable.size();
constexpr std::size_t pcKeyIndex(std::string_view name) {
    for (std::size_t i = 0; i < PcKeyTable.size(); ++i)
        if (PcKeyTable[i].name == name) return i;
    return NoPcKey;
}

constexpr KeyPress pressFromWord(std::uint8_t scanCode, std::uint8_t shiftFlags, BufferWord word) {
    auto low = static_cast<std::uint8_t>(word & 0xFF);
    auto high = static_cast<std::uint8_t>(word >> 8);
    return {.scanCode = scanCode,
            .shiftFlags = shiftFlags,
            .ascii = low,
            .extended = low == 0 ? high : std::uint8_t{0}};
}
}  // namespace detail

constexpr const PcKey* findPcKey(std::string_view name) {
    std::size_t index = detail::pcKeyIndex(name);
    return index == detail::NoPcKey ? nullptr : &PcKeyTable[index];
}

// The press of a key with modifiers held; Alt wins over Ctrl, Ctrl over Shift, as
// the BIOS decides. A combination without a code gives ascii 0 and extended 0.
constexpr KeyPress pressOf(const PcKey& key, std::uint8_t modifiers) {
    std::uint8_t flags = 0;
    if (modifiers & WithShift) flags |= ShiftFlag::Shift;
    if (modifiers & WithCtrl) flags |= ShiftFlag::Ctrl;
    if (modifiers & WithAlt) flags |= ShiftFlag::Alt;
    BufferWord word = (modifiers & WithAlt)     ? key.alternate
                      : (modifiers & WithCtrl)  ? key.control
                      : (modifiers & WithShift) ? key.shifted
                                                : key.plain;
    return detail::pressFromWord(key.scanCode, flags, word);
}

// The key that types this byte: a letter or sign key (with Shift when needed),
// a Ctrl combination for control codes; other bytes come with scan code 0, as
// characters entered by their code do.
constexpr KeyPress pressForCharacter(std::uint8_t byte) {
    struct Column {
        BufferWord PcKey::*word;
        std::uint8_t flags;
    };
    constexpr std::array<Column, 3> Columns = {
        {{&PcKey::plain, 0}, {&PcKey::shifted, ShiftFlag::Shift}, {&PcKey::control, ShiftFlag::Ctrl}}};
    for (const Column& column : Columns)
        for (const PcKey& key : PcKeyTable) {
            BufferWord word = key.*column.word;
            bool typesByte = byte == 0 ? word == 0x0300 : word != 0 && (word & 0xFF) == byte;
            if (typesByte) return detail::pressFromWord(key.scanCode, column.flags, word);
        }
    return {.scanCode = 0, .shiftFlags = 0, .ascii = byte, .extended = 0};
}

// A byte entered by its code (Alt and the keypad digits): scan code 0, so even
// 1-31 arrive as characters (a typed ☺ or ♥), never as Ctrl combinations.
constexpr KeyPress pressForEnteredCode(std::uint8_t byte) { return detail::pressFromWord(0, 0, byte); }

// "Ctrl+Home", "Shift+F1", "Alt+1", "Enter", "a", "A" (Shift+a). Unknown: nullopt.
constexpr std::optional<KeyPress> parseKeyName(std::string_view name) {
    std::uint8_t modifiers = NoModifier;
    constexpr std::array<std::pair<std::string_view, Modifier>, 3> Prefixes = {
        {{"Shift+", WithShift}, {"Ctrl+", WithCtrl}, {"Alt+", WithAlt}}};
    for (bool found = true; found && name.size() > 1;) {
        found = false;
        for (auto [prefix, modifier] : Prefixes)
            if (name.starts_with(prefix) && name.size() > prefix.size()) {
                modifiers |= modifier;
                name.remove_prefix(prefix.size());
                found = true;
            }
    }
    if (name.size() == 1 && modifiers == NoModifier) return pressForCharacter(static_cast<std::uint8_t>(name[0]));
    constexpr std::string_view Letters = "abcdefghijklmnopqrstuvwxyz";  // Ctrl+W means the w key
    if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z') name = Letters.substr(name[0] - 'A', 1);
    std::size_t index = detail::pcKeyIndex(name);
    if (index == detail::NoPcKey) return std::nullopt;
    return pressOf(PcKeyTable[index], modifiers);
}

// A character the terminal sent that has no code page 437 glyph: an extended
// code no PC key has, so nothing binds it and an answer can refuse it aloud.
inline constexpr KeyPress CharacterWithoutGlyph{.scanCode = 0, .shiftFlags = 0, .ascii = 0, .extended = 0xFF};

}  // namespace pcs
