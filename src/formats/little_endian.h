// Little-endian integers in the bytes of a file, as PC formats store them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace pcs {

// `size` bytes (1 to 4) at `at`, which the caller has checked are there.
inline std::uint32_t littleEndian(std::string_view bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int byte = size - 1; byte >= 0; --byte)
        value = value << 8 | static_cast<std::uint8_t>(bytes[at + static_cast<std::size_t>(byte)]);
    return value;
}

// A 16-bit word at `at`, as the SAUCE record and the XBin header store their sizes.
inline std::uint16_t littleEndianWord(std::string_view bytes, std::size_t at) {
    return static_cast<std::uint16_t>(littleEndian(bytes, at, 2));
}

}  // namespace pcs
