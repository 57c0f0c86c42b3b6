#include "convert/design_image.h"

#include <array>
#include <cstdio>

#include "platform/cp437.h"
#include "platform/utf8.h"

namespace pcs {

Cp437Glyphs findCp437Glyphs(const PsfFont& font) {
    Cp437Glyphs glyphs;
    for (int byte = 0; byte < 256; ++byte) {
        std::string_view shown = cp437Glyph(static_cast<std::uint8_t>(byte));
        char32_t codePoint = decodeUtf8(shown).codePoint;
        auto index = font.glyphFor(codePoint);
        if (!index) {
            std::array<char, 40> what{};
            std::snprintf(what.data(), what.size(), "byte %02Xh (U+%04X ", byte, static_cast<unsigned>(codePoint));
            glyphs.missing = std::string(what.data()) + std::string(shown) + ")";
            return glyphs;
        }
        glyphs.index[static_cast<std::size_t>(byte)] = *index;
    }
    return glyphs;
}

DesignImage drawDesign(const ScreenFileRows& rows, const PsfFont& font, int scale) {
    Cp437Glyphs glyphs = findCp437Glyphs(font);
    if (!glyphs.missing.empty()) return {.error = "the font has no glyph for " + glyphs.missing};
    BitImage image;
    image.width = static_cast<int>(ScreenFileColumns) * font.width * scale;
    image.height = ScreenFileLineCount * font.height * scale;
    image.bytesPerRow = static_cast<std::size_t>(image.width + 7) / 8;
    image.bits.assign(image.bytesPerRow * static_cast<std::size_t>(image.height), 0);
    for (int row = 0; row < ScreenFileLineCount; ++row) {
        for (int column = 0; column < static_cast<int>(ScreenFileColumns); ++column) {
            auto byte = static_cast<std::uint8_t>(rows[row][column]);
            std::size_t glyph = glyphs.index[byte];
            for (int y = 0; y < font.height * scale; ++y) {
                int imageY = row * font.height * scale + y;
                for (int x = 0; x < font.width * scale; ++x) {
                    if (!font.pixel(glyph, x / scale, y / scale)) continue;
                    int imageX = (column * font.width) * scale + x;
                    image.bits[static_cast<std::size_t>(imageY) * image.bytesPerRow +
                               static_cast<std::size_t>(imageX / 8)] |= static_cast<std::uint8_t>(0x80 >> (imageX % 8));
                }
            }
        }
    }
    return {.image = std::move(image)};
}

}  // namespace pcs
