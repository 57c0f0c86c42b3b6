// Strict UTF-8, one character at a time: shortest forms only, no surrogates,
// nothing past U+10FFFF. Pure.
#pragma once

#include <cstddef>
#include <string_view>

namespace pcs {

struct DecodedCharacter {
    char32_t codePoint = 0;
    std::size_t length = 0;  // 0: the bytes at that place are not UTF-8
};

DecodedCharacter decodeUtf8(std::string_view bytes, std::size_t at);

}  // namespace pcs
