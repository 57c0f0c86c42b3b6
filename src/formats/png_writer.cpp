#include "formats/png_writer.h"

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <vector>

#include "formats/pc_colours.h"

namespace pcs {
namespace {

constexpr int CompressionMemoryLevel = 4;  // zlib's 1-9; 8 is its default
constexpr int CompressionWindowBits = 12;  // 4 KiB: more than the rows of a glyph row
constexpr int ColourCompressionLevel = 1;
constexpr std::uint8_t SecondGlyphSet = 0x08;  // with 512 glyphs, the foreground's bright bit picks the second 256

// Where a cell's glyph comes from: the art's font (8 pixels wide) or the console font.
class GlyphSource {
public:
    GlyphSource(const Art& art, const PsfFont& consoleFont, const Cp437Glyphs& glyphs)
        : artFont_(art.font ? &*art.font : nullptr), consoleFont_(consoleFont), glyphs_(glyphs) {}

    int width() const { return artFont_ ? 8 : consoleFont_.width; }
    int height() const { return artFont_ ? artFont_->height : consoleFont_.height; }
    bool twoSets() const { return artFont_ && artFont_->glyphCount == 512; }

    bool pixel(const Cell& cell, int x, int y) const {
        if (!artFont_) return consoleFont_.pixel(glyphs_.index[cell.character], x, y);
        return (line(cell, y) >> (7 - x)) & 1;
    }
    // Glyphs of 8 pixels a line: one line of the cell's glyph, the leftmost pixel in the top bit.
    bool eightWide() const { return width() == 8; }
    std::uint8_t line(const Cell& cell, int y) const {
        if (!artFont_) return consoleFont_.glyph(glyphs_.index[cell.character])[static_cast<std::size_t>(y)];
        std::size_t glyph = cell.character + (twoSets() && (cell.attribute & SecondGlyphSet) ? 256u : 0u);
        return artFont_->bitmaps[glyph * static_cast<std::size_t>(artFont_->height) + static_cast<std::size_t>(y)];
    }

private:
    const ArtFont* artFont_;
    const PsfFont& consoleFont_;
    const Cp437Glyphs& glyphs_;
};

struct Output {
    std::string bytes;
    std::string error;
};

void appendBytes(png_structp png, png_bytep data, png_size_t size) {
    auto* output = static_cast<Output*>(png_get_io_ptr(png));
    output->bytes.append(reinterpret_cast<const char*>(data), size);
}

void flushNothing(png_structp) {}

void keepError(png_structp png, png_const_charp message) {
    static_cast<Output*>(png_get_error_ptr(png))->error = message;
    png_longjmp(png, 1);
}

void ignoreWarning(png_structp, png_const_charp) {}

struct CellColour {
    std::uint8_t foreground, background;
};

CellColour colourOf(const Cell& cell, const GlyphSource& glyphs, bool iceColours) {
    return {static_cast<std::uint8_t>(foregroundOf(cell.attribute) & (glyphs.twoSets() ? 0x07 : 0x0F)),
            static_cast<std::uint8_t>(backgroundOf(cell.attribute, iceColours))};
}

// Indices packed into the image's bit depth: 1 (light grey is 1) or 4.
void packRow(const std::vector<std::uint8_t>& indices, int bitDepth, std::vector<png_byte>& packed) {
    std::fill(packed.begin(), packed.end(), 0);
    for (std::size_t x = 0; x < indices.size(); ++x) {
        if (bitDepth == 1) {
            if (indices[x] != 0) packed[x / 8] |= static_cast<png_byte>(0x80 >> (x % 8));
        } else {
            packed[x / 2] |= static_cast<png_byte>(x % 2 == 0 ? indices[x] << 4 : indices[x]);
        }
    }
}

// One pixel row, packed. Glyphs of 8 pixels go a glyph line at a time, at
// scale 1 straight into the packed row; wider ones a pixel at a time.
void drawPixelRow(const Art& art, const GlyphSource& glyphs, int scale, int bitDepth, int y,
                  std::vector<std::uint8_t>& indices, std::vector<png_byte>& packed) {
    int cellHeight = glyphs.height() * scale;
    int row = y / cellHeight + 1;
    int glyphY = y % cellHeight / scale;
    if (glyphs.eightWide() && scale == 1) {
        std::size_t at = 0;
        for (int column = 1; column <= art.width; ++column) {
            const Cell& cell = art.at(row, column);
            std::uint8_t line = glyphs.line(cell, glyphY);
            if (bitDepth == 1) {
                packed[at++] = line;  // light grey on black: a set bit is colour 1
                continue;
            }
            CellColour colour = colourOf(cell, glyphs, art.iceColours);
            for (int pair = 0; pair < 4; ++pair, line = static_cast<std::uint8_t>(line << 2)) {
                std::uint8_t left = (line & 0x80) ? colour.foreground : colour.background;
                std::uint8_t right = (line & 0x40) ? colour.foreground : colour.background;
                packed[at++] = static_cast<png_byte>(left << 4 | right);
            }
        }
        return;
    }
    int cellWidth = glyphs.width() * scale;
    std::size_t at = 0;
    for (int column = 1; column <= art.width; ++column) {
        const Cell& cell = art.at(row, column);
        CellColour colour = colourOf(cell, glyphs, art.iceColours);
        if (glyphs.eightWide()) {
            std::uint8_t line = glyphs.line(cell, glyphY);
            for (int bit = 7; bit >= 0; --bit) {
                std::uint8_t index = (line >> bit) & 1 ? colour.foreground : colour.background;
                for (int copy = 0; copy < scale; ++copy) indices[at++] = index;
            }
            continue;
        }
        for (int x = 0; x < cellWidth; ++x)
            indices[at++] = glyphs.pixel(cell, x / scale, glyphY) ? colour.foreground : colour.background;
    }
    packRow(indices, bitDepth, packed);
}

struct Image {
    const Art& art;
    const GlyphSource& glyphs;
    int scale;
    int bitDepth;
    std::vector<png_color> palette;
};

// Only plain data lives across the setjmp: the buffers are made before it, and
// nothing with a destructor is skipped by libpng's longjmp.
bool writeImage(png_structp png, png_infop info, const Image& image, std::vector<std::uint8_t>& indices,
                std::vector<png_byte>& packed) {
    if (setjmp(png_jmpbuf(png))) return false;
    auto width = static_cast<png_uint_32>(image.art.width * image.glyphs.width() * image.scale);
    auto height = static_cast<png_uint_32>(image.art.height * image.glyphs.height() * image.scale);
    png_set_IHDR(png, info, width, height, image.bitDepth, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_PLTE(png, info, image.palette.data(), static_cast<int>(image.palette.size()));
    // A picture of text compresses as well with a small deflate state; the
    // default one is most of the converter's memory.
    png_set_compression_mem_level(png, CompressionMemoryLevel);
    png_set_compression_window_bits(png, CompressionWindowBits);
    // Coloured cells deflate at a quarter of the default level's time at the
    // fastest level, for a file about a quarter larger.
    if (image.bitDepth > 1) png_set_compression_level(png, ColourCompressionLevel);
    png_write_info(png, info);
    for (png_uint_32 y = 0; y < height; ++y) {
        drawPixelRow(image.art, image.glyphs, image.scale, image.bitDepth, static_cast<int>(y), indices, packed);
        png_write_row(png, packed.data());
    }
    png_write_end(png, info);
    return true;
}

}  // namespace

ArtWrite writePng(const Art& art, const PsfFont& consoleFont, int scale) {
    Cp437Glyphs found;
    if (!art.font) {
        found = findCp437Glyphs(consoleFont);
        if (!found.missing.empty())
            return {.error = FormatError{.message = "the font has no glyph for " + found.missing}};
    }
    GlyphSource glyphs(art, consoleFont, found);
    std::array<Rgb, 16> colours = art.palette ? coloursOfPalette(*art.palette) : VgaColours;
    bool plain = std::all_of(art.cells.begin(), art.cells.end(),
                             [](const Cell& cell) { return cell.attribute == PlainAttribute; });
    Image image{.art = art, .glyphs = glyphs, .scale = scale, .bitDepth = plain ? 1 : 4, .palette = {}};
    // 1 bit a pixel: black is colour 0, light grey colour 1.
    for (std::size_t i = 0; i < colours.size(); ++i)
        if (!plain || i == 0 || i == PlainAttribute)
            image.palette.push_back({colours[i].red, colours[i].green, colours[i].blue});

    std::size_t pixelsPerRow = static_cast<std::size_t>(art.width * glyphs.width() * scale);
    std::vector<std::uint8_t> indices(pixelsPerRow);
    std::vector<png_byte> packed((pixelsPerRow * static_cast<std::size_t>(image.bitDepth) + 7) / 8);
    Output output;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &output, keepError, ignoreWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return {.error = FormatError{.message = "libpng could not start"}};
    }
    png_set_write_fn(png, &output, appendBytes, flushNothing);
    bool written = writeImage(png, info, image, indices, packed);
    png_destroy_write_struct(&png, &info);
    if (!written) return {.error = FormatError{.message = output.error.empty() ? "libpng failed" : output.error}};
    return {.bytes = std::move(output.bytes)};
}

}  // namespace pcs
