// Keys named in binding tables, looked up in the one key table (platform/pc_keys.h)
// while compiling: a misspelt or unknown name, or a key that gives no such code,
// stops the build instead of binding the wrong key.
#pragma once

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

}  // namespace pcs
