// The PC character set: each byte's glyph as UTF-8, and typed Unicode back to a byte.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pcs {

// The glyph shown for a byte; 0 and 255 show as blanks.
std::string_view cp437Glyph(std::uint8_t byte);
// The character that stands for a byte in text: its glyph, but for FFh the
// no-break space U+00A0, a blank that reads back as FFh, not as 20h. Text has
// no character for 0: it gets the blank it shows.
std::string_view cp437TextCharacter(std::uint8_t byte);
// The character that stands for a byte where every byte must read back as
// itself (UTF-8 ANSI): its text character, but for 0 the punctuation space
// U+2008, a blank that the PC console's own font gives to 0.
std::string_view cp437DistinctCharacter(std::uint8_t byte);
// The byte whose glyph is this code point; ASCII maps to itself, U+00A0 to
// FFh and U+2008 to 0.
std::optional<std::uint8_t> cp437FromCodePoint(char32_t codePoint);
// Whole strings, for tests and logs. Unknown code points become '?'.
std::string cp437ToUtf8(std::string_view bytes);
std::string utf8ToCp437(std::string_view text);

}  // namespace pcs
