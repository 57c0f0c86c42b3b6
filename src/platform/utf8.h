// The one UTF-8 decoder: a sequence at a time, pure, with one rule for every
// malformed form. A byte that cannot begin a sequence (a stray continuation,
// C0, C1, F5-FF) is invalid alone. A sequence cut short by a byte that does not
// continue it is invalid up to that byte, which starts afresh. An overlong form,
// a surrogate or a code point past U+10FFFF is invalid whole. A sequence that is
// fine so far but runs past the end of the text is truncated: more may follow.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace pcs {

enum class Utf8Status : std::uint8_t { Valid, Invalid, Truncated };

struct Utf8Sequence {
    Utf8Status status = Utf8Status::Truncated;
    std::size_t length = 0;  // the bytes taken: valid or invalid; 0 when truncated
    char32_t codePoint = 0;  // valid only
};

// The sequence at the start of `text` (not empty).
constexpr Utf8Sequence decodeUtf8(std::string_view text) {
    auto byteAt = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
    const std::uint8_t lead = byteAt(0);
    if (lead < 0x80) return {Utf8Status::Valid, 1, lead};
    const std::size_t length = lead >= 0xC2 && lead <= 0xDF   ? 2
                               : lead >= 0xE0 && lead <= 0xEF ? 3
                               : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                              : 0;
    if (length == 0) return {Utf8Status::Invalid, 1};
    char32_t codePoint = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if (i == text.size()) return {Utf8Status::Truncated, 0};
        const std::uint8_t next = byteAt(i);
        if ((next & 0xC0) != 0x80) return {Utf8Status::Invalid, i};
        codePoint = (codePoint << 6) | (next & 0x3F);
    }
    constexpr std::array<char32_t, 5> Smallest = {0, 0, 0x80, 0x800, 0x10000};
    const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    if (codePoint < Smallest[length] || codePoint > 0x10FFFF || surrogate) return {Utf8Status::Invalid, length};
    return {Utf8Status::Valid, length, codePoint};
}

// Every sequence valid, none cut off at the end.
constexpr bool isValidUtf8(std::string_view text) {
    while (!text.empty()) {
        Utf8Sequence sequence = decodeUtf8(text);
        if (sequence.status != Utf8Status::Valid) return false;
        text.remove_prefix(sequence.length);
    }
    return true;
}

}  // namespace pcs
