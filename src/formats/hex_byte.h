// A byte as the PC books name it in messages: "0Ah".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace pcs {

inline std::string hexByte(std::uint8_t byte) {
    constexpr std::string_view Digits = "0123456789ABCDEF";
    return {Digits[byte >> 4], Digits[byte & 0x0F], 'h'};
}

}  // namespace pcs
