/* The floor of a PNG conversion: a process that only runs libpng, at its
   default settings, on an image already drawn. Reads a raw palette image
   (made by bench/png_to_raw.py: width and height as 32-bit little-endian
   numbers, the bit depth, the palette's colour count, the palette as red,
   green and blue, then the packed scanlines) and writes the PNG to standard
   output. Usage: png_floor FILE.raw > FILE.png */
#include <png.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>

static uint32_t number(const unsigned char* bytes) {
    return (uint32_t)bytes[0] | (uint32_t)bytes[1] << 8 | (uint32_t)bytes[2] << 16 | (uint32_t)bytes[3] << 24;
}

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    FILE* in = fopen(argv[1], "rb");
    if (!in) return 1;
    unsigned char head[10];
    if (fread(head, 1, sizeof head, in) != sizeof head) return 1;
    uint32_t width = number(head), height = number(head + 4);
    int depth = head[8], colours = head[9];
    png_color palette[256];
    for (int i = 0; i < colours; ++i) {
        unsigned char rgb[3];
        if (fread(rgb, 1, 3, in) != 3) return 1;
        palette[i].red = rgb[0];
        palette[i].green = rgb[1];
        palette[i].blue = rgb[2];
    }
    size_t stride = ((size_t)width * (size_t)depth + 7) / 8;
    unsigned char* row = malloc(stride);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, NULL, NULL, NULL);
    png_infop info = png_create_info_struct(png);
    if (!row || !png || !info || setjmp(png_jmpbuf(png))) return 1;
    png_init_io(png, stdout);
    png_set_IHDR(png, info, width, height, depth, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_PLTE(png, info, palette, colours);
    png_write_info(png, info);
    for (uint32_t y = 0; y < height; ++y) {
        if (fread(row, 1, stride, in) != stride) return 1;
        png_write_row(png, row);
    }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    free(row);
    return fflush(stdout) == 0 ? 0 : 1;
}
