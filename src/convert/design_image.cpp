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

namespace {

void setPixel(BitImage& image, int x, int y) {
    image.bits[static_cast<std::size_t>(y) * image.bytesPerRow + static_cast<std::size_t>(x / 8)] |=
        static_cast<std::uint8_t>(0x80 >> (x % 8));
}

// One glyph with its top left pixel at (left, top).
void drawGlyph(BitImage& image, const PsfFont& font, std::size_t glyph, int left, int top, int scale) {
    std::span<const std::uint8_t> bits = font.glyph(glyph);
    // The common case, 8 pixels wide at scale 1: each glyph row is one byte of the image.
    bool byteCopy = font.width == 8 && scale == 1 && left % 8 == 0;
    for (int glyphY = 0; glyphY < font.height; ++glyphY) {
        const std::uint8_t* row = bits.data() + static_cast<std::size_t>(glyphY) * font.bytesPerRow;
        if (byteCopy) {
            image.bits[static_cast<std::size_t>(top + glyphY) * image.bytesPerRow +
                       static_cast<std::size_t>(left / 8)] = row[0];
            continue;
        }
        for (int glyphX = 0; glyphX < font.width; ++glyphX) {
            if (!((row[glyphX / 8] >> (7 - glyphX % 8)) & 1)) continue;
            for (int dy = 0; dy < scale; ++dy)
                for (int dx = 0; dx < scale; ++dx)
                    setPixel(image, left + glyphX * scale + dx, top + glyphY * scale + dy);
        }
    }
}

}  // namespace

DesignImage drawDesign(const ScreenFileRows& rows, const PsfFont& font, int scale) {
    Cp437Glyphs glyphs = findCp437Glyphs(font);
    if (!glyphs.missing.empty()) return {.error = "the font has no glyph for " + glyphs.missing};
    BitImage image;
    image.width = static_cast<int>(ScreenFileColumns) * font.width * scale;
    image.height = ScreenFileLineCount * font.height * scale;
    image.bytesPerRow = static_cast<std::size_t>(image.width + 7) / 8;
    image.bits.assign(image.bytesPerRow * static_cast<std::size_t>(image.height), 0);
    for (int row = 0; row < ScreenFileLineCount; ++row)
        for (int column = 0; column < static_cast<int>(ScreenFileColumns); ++column) {
            auto byte = static_cast<std::uint8_t>(rows[row][column]);
            drawGlyph(image, font, glyphs.index[byte], column * font.width * scale, row * font.height * scale, scale);
        }
    return {.image = std::move(image)};
}

}  // namespace pcs
