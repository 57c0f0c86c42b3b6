// The design drawn with a console font: each byte's glyph is found through the
// character the display shows for it, in the font's Unicode table, and drawn in
// one colour on another, every pixel made scale x scale. Pure.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "convert/psf_font.h"
#include "disk/screen_file.h"

namespace pcs {

// One bit a pixel, rows of (width + 7) / 8 bytes, the leftmost pixel in the
// top bit: 1 is the glyph's colour.
struct BitImage {
    int width = 0;
    int height = 0;
    std::size_t bytesPerRow = 0;
    std::vector<std::uint8_t> bits;
    bool pixel(int x, int y) const {
        return (bits[static_cast<std::size_t>(y) * bytesPerRow + static_cast<std::size_t>(x / 8)] >> (7 - x % 8)) & 1;
    }
};

struct DesignImage {
    BitImage image;
    std::string error;  // the first byte the font has no glyph for
};

// The glyph of every code page 437 byte in the font, or the first one missing.
struct Cp437Glyphs {
    std::array<std::size_t, 256> index{};
    std::string missing;
};
Cp437Glyphs findCp437Glyphs(const PsfFont& font);

DesignImage drawDesign(const ScreenFileRows& rows, const PsfFont& font, int scale);

}  // namespace pcs
