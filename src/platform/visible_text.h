// Text from outside (a file name, an option's value, a system's message) made
// safe to print on a terminal: bytes 00h-1Fh and 7Fh, the C1 controls
// U+0080-U+009F and every byte that is not UTF-8 are shown as \xHH, so that
// none of them can drive the terminal (an escape sequence in a file name would
// set the window's title, or worse). Everything else is kept as it is.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace pcs {

// \xHH: the visible form is at most this many times as long as the text.
inline constexpr std::size_t VisibleBytesPerByte = 4;

// Writes the visible form into `out`, as much of it as fits, and returns its
// whole length, as snprintf does (no closing zero is written). Allocates
// nothing: async-signal-safe.
std::size_t visibleTextInto(std::string_view text, std::span<char> out) noexcept;

std::string visibleText(std::string_view text);

}  // namespace pcs
