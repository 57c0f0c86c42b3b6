// A two-colour image as PNG bytes, written by libpng: a 1-bit palette image,
// the smallest form of a picture of text.
#pragma once

#include <cstdint>
#include <string>

#include "convert/design_image.h"

namespace pcs {

struct Colour {
    std::uint8_t red, green, blue;
};

inline constexpr Colour PcBlack = {0x00, 0x00, 0x00};
inline constexpr Colour PcLightGrey = {0xAA, 0xAA, 0xAA};

struct EncodedPng {
    std::string bytes;
    std::string error;  // libpng's message, when it failed
};

// Pixels of 0 in `background`, of 1 in `foreground`.
EncodedPng encodePng(const BitImage& image, Colour background, Colour foreground);

}  // namespace pcs
