// Keys named in binding tables, looked up in the one key table (platform/pc_keys.h)
// while compiling: a misspelt or unknown name, or a key that gives no such code,
// stops the build instead of binding the wrong key.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "console/keyboard.h"
#include "platform/control_chars.h"
#include "platform/pc_keys.h"

namespace pcs {

namespace detail {
consteval KeyPress namedPress(std::string_view name) {
    std::optional<KeyPress> press = parseKeyName(name);
    if (!press) throw "unknown key name";  // reached while compiling: the row does not build
    return *press;
}
}  // namespace detail

// What defineKey matches for a user trap: "Ctrl+W", "Alt+Home", "Ins".
consteval UserKey userKey(std::string_view name) {
    KeyPress press = detail::namedPress(name);
    return {.shiftFlags = press.shiftFlags, .scanCode = press.scanCode};
}

// The extended code readKey gives (0, code) for a key no trap catches: "Ctrl+Home" is 119.
consteval std::uint8_t bufferCode(std::string_view name) {
    KeyPress press = detail::namedPress(name);
    if (press.ascii != 0 || press.extended == 0) throw "key gives no extended code";
    return press.extended;
}

// The character a key types: "Enter" is 13, "Esc" 27.
consteval std::uint8_t characterCode(std::string_view name) {
    KeyPress press = detail::namedPress(name);
    if (press.ascii == 0) throw "key types no character";
    return press.ascii;
}

// The control characters are the ones the keys of those names type.
static_assert(characterCode("Enter") == ControlChar::Enter && characterCode("Esc") == ControlChar::Esc &&
              characterCode("Backspace") == ControlChar::Backspace && characterCode("Tab") == ControlChar::Tab);

// The physical key alone, as the fixed traps match it: "F1" is 3Bh.
consteval std::uint8_t scanCode(std::string_view name) { return detail::namedPress(name).scanCode; }

// The keys of traps 1-14, in trap order.
inline constexpr std::array<std::string_view, 14> FixedTrapKeys = {"F1", "F2", "F3",  "F4", "F5",   "F6",    "F7",
                                                                   "F8", "F9", "F10", "Up", "Left", "Right", "Down"};

// The fixed trap that catches a key: "F1" is trap 1, "Down" trap 14.
consteval int fixedTrap(std::string_view name) {
    for (std::size_t i = 0; i < FixedTrapKeys.size(); ++i)
        if (FixedTrapKeys[i] == name) return static_cast<int>(i) + 1;
    throw "no fixed trap catches this key";
}

}  // namespace pcs
