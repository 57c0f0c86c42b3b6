#include "convert/png_writer.h"

#include <png.h>

#include <csetjmp>
#include <vector>

namespace pcs {
namespace {

constexpr int CompressionMemoryLevel = 4;  // zlib's 1-9; 8 is its default
constexpr int CompressionWindowBits = 12;  // 4 KiB: more than the rows of a glyph row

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

// Only plain data lives across the setjmp: nothing with a destructor is skipped
// by libpng's longjmp.
bool writeImage(png_structp png, png_infop info, const BitImage& image, const png_color* palette, png_bytep* rows) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.width), static_cast<png_uint_32>(image.height), 1,
                 PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_PLTE(png, info, palette, 2);
    // A picture of text compresses as well with a small deflate state; the
    // default one is most of the converter's memory.
    png_set_compression_mem_level(png, CompressionMemoryLevel);
    png_set_compression_window_bits(png, CompressionWindowBits);
    png_write_info(png, info);
    png_write_image(png, rows);
    png_write_end(png, info);
    return true;
}

}  // namespace

EncodedPng encodePng(const BitImage& image, Colour background, Colour foreground) {
    Output output;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &output, keepError, ignoreWarning);
    if (!png) return {.error = "libpng could not start"};
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return {.error = "libpng could not start"};
    }
    png_set_write_fn(png, &output, appendBytes, flushNothing);
    const png_color palette[2] = {{background.red, background.green, background.blue},
                                  {foreground.red, foreground.green, foreground.blue}};
    std::vector<png_bytep> rows(static_cast<std::size_t>(image.height));
    for (std::size_t y = 0; y < rows.size(); ++y)
        rows[y] = const_cast<png_bytep>(image.bits.data() + y * image.bytesPerRow);  // libpng only reads them
    bool written = writeImage(png, info, image, palette, rows.data());
    png_destroy_write_struct(&png, &info);
    if (!written) return {.error = output.error.empty() ? "libpng failed" : output.error};
    return {.bytes = std::move(output.bytes)};
}

}  // namespace pcs
