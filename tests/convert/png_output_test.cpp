// The PNG output: the console font read, every code page 437 glyph found in it
// and distinct, box and block glyphs meeting at the cell edges, the image drawn
// from the font's bits and decoded again by libpng.
#include <gtest/gtest.h>
#include <png.h>
#include <zlib.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <vector>

#include "convert/convert_support.h"
#include "formats/pc_colours.h"
#include "formats/png_writer.h"
#include "formats/psf_font.h"
#include "formats/screen_rows.h"
#include "platform/cp437.h"

namespace pcs {
namespace {

std::string littleEndian32(std::uint32_t value) {
    std::string bytes;
    for (int i = 0; i < 4; ++i) bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
    return bytes;
}

// A PSF 2 font of three 8x2 glyphs; glyph 1 shows 'A' and 'B', glyph 2 'é' and
// (in a sequence, which is not a character of its own) 'e' + U+0301.
std::string tinyPsf2() {
    std::string font = "\x72\xB5\x4A\x86" + littleEndian32(0) + littleEndian32(32) + littleEndian32(1) +
                       littleEndian32(3) + littleEndian32(2) + littleEndian32(2) + littleEndian32(8);
    font += std::string("\x00\x00\xFF\x81\x18\x18", 6);
    font += "\xFF";    // glyph 0: no character
    font += "AB\xFF";  // glyph 1
    font +=
        "\xC3\xA9\xFE"
        "e\xCC\x81\xFF";  // glyph 2
    return font;
}

std::optional<PsfFont> installedFont() {
    if (!std::filesystem::exists(PCS_DEFAULT_FONT)) return std::nullopt;
    return loadPsfFont(PCS_DEFAULT_FONT).font;
}

#define SKIP_WITHOUT_FONT(font)                                                         \
    if (!(font)) {                                                                      \
        GTEST_SKIP() << PCS_DEFAULT_FONT << " is not installed (Debian: console-data)"; \
    }

TEST(PsfFont, GlyphsAndTheirCharactersFromTheUnicodeTable) {
    FontParse parsed = parsePsfFont(tinyPsf2());
    ASSERT_TRUE(parsed.font) << parsed.error;
    const PsfFont& font = *parsed.font;
    EXPECT_EQ(font.width, 8);
    EXPECT_EQ(font.height, 2);
    EXPECT_EQ(font.glyphFor('A'), 1u);
    EXPECT_EQ(font.glyphFor('B'), 1u);
    EXPECT_EQ(font.glyphFor(0xE9), 2u);
    EXPECT_EQ(font.glyphFor('e'), std::nullopt);  // only inside a sequence
    EXPECT_TRUE(font.pixel(1, 0, 0));
    EXPECT_FALSE(font.pixel(1, 1, 1));
    EXPECT_TRUE(font.pixel(1, 7, 1));
}

TEST(PsfFont, BrokenFontsAreRefused) {
    std::string truncated = tinyPsf2().substr(0, 34);
    std::string badHeader = tinyPsf2();
    badHeader[8] = '\x10';  // a header of 16 bytes
    std::string hugeCount = tinyPsf2();
    hugeCount.replace(16, 4, littleEndian32(0x40000000));
    std::string wideGlyphs = tinyPsf2();
    wideGlyphs.replace(28, 4, littleEndian32(1000));
    for (const std::string& bytes :
         {std::string("hello world"), std::string(), truncated, badHeader, hugeCount, wideGlyphs}) {
        FontParse parsed = parsePsfFont(bytes);
        EXPECT_FALSE(parsed.font);
        EXPECT_FALSE(parsed.error.empty());
    }
    testing::ScratchDirectory scratch;
    EXPECT_NE(loadPsfFont((scratch / "missing.psf").string()).error, "");
    EXPECT_EQ(loadPsfFont(scratch.path.string()).error, "not a regular file");
}

// Deflated with the gzip wrapping, as gzip writes a member.
std::string gzipped(const std::string& bytes) {
    z_stream stream{};
    EXPECT_EQ(::deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY), Z_OK);
    std::string packed(::deflateBound(&stream, bytes.size()) + 32, '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(packed.data());
    stream.avail_out = static_cast<uInt>(packed.size());
    EXPECT_EQ(::deflate(&stream, Z_FINISH), Z_STREAM_END);
    packed.resize(stream.total_out);
    ::deflateEnd(&stream);
    return packed;
}

// A font file as it is shipped, gzip'd, or not; in several gzip members; with
// something after the member. A broken or cut member is named as such.
TEST(PsfFont, FontFilesPlainOrGzipped) {
    testing::ScratchDirectory scratch;
    const std::string font = tinyPsf2();
    std::string packed = gzipped(font);
    struct Case {
        const char* name;
        std::string bytes;
        const char* error;  // "" when the font is read
    };
    std::string corrupt = packed;
    corrupt[12] = static_cast<char>(corrupt[12] ^ 0x55);
    const Case cases[] = {
        {"plain", font, ""},
        {"gzip'd", packed, ""},
        {"two members", gzipped(font.substr(0, 20)) + gzipped(font.substr(20)), ""},
        {"a member and zeros after it", packed + std::string(64, '\0'), ""},
        {"cut short", packed.substr(0, packed.size() / 2), "broken gzip data: unexpected end of file"},
        {"corrupt", corrupt, "broken gzip data: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string path = (scratch / "font.psf.gz").string();
        std::ofstream(path, std::ios::binary | std::ios::trunc) << c.bytes;
        FontParse loaded = loadPsfFont(path);
        if (std::string_view(c.error).empty()) {
            ASSERT_TRUE(loaded.font) << loaded.error;
            EXPECT_EQ(loaded.font->bitmaps, parsePsfFont(font).font->bitmaps);
            EXPECT_EQ(loaded.font->glyphFor(0xE9), 2u);
        } else {
            EXPECT_FALSE(loaded.font);
            EXPECT_TRUE(loaded.error.starts_with(c.error)) << loaded.error;
        }
    }
}

std::vector<std::uint8_t> glyphBits(const PsfFont& font, std::size_t index) {
    auto bits = font.glyph(index);
    return {bits.begin(), bits.end()};
}

TEST(PsfFont, TheInstalledFontHasADistinctGlyphForEveryByte) {
    auto font = installedFont();
    SKIP_WITHOUT_FONT(font);
    EXPECT_EQ(font->width, 8);
    EXPECT_EQ(font->height, 16);
    Cp437Glyphs glyphs = findCp437Glyphs(*font);
    ASSERT_EQ(glyphs.missing, "");
    std::set<std::vector<std::uint8_t>> seen;
    for (int byte = 0; byte < 256; ++byte) {
        std::vector<std::uint8_t> bits = glyphBits(*font, glyphs.index[byte]);
        bool blank = std::all_of(bits.begin(), bits.end(), [](std::uint8_t b) { return b == 0; });
        // 0, 20h and FFh show as blanks on the display too; every other byte has a shape of its own.
        bool shownBlank = cp437Glyph(static_cast<std::uint8_t>(byte)) == " ";
        EXPECT_EQ(blank, shownBlank) << "byte " << byte;
        if (shownBlank) continue;
        EXPECT_TRUE(seen.insert(bits).second) << "byte " << byte << " looks like another";
    }
}

TEST(PsfFont, BoxAndBlockGlyphsMeetAtTheCellEdges) {
    auto font = installedFont();
    SKIP_WITHOUT_FONT(font);
    Cp437Glyphs glyphs = findCp437Glyphs(*font);
    auto pixel = [&](std::uint8_t byte, int x, int y) { return font->pixel(glyphs.index[byte], x, y); };
    auto rightEdgeMeetsLeftEdge = [&](std::uint8_t left, std::uint8_t right) {
        bool any = false;
        for (int y = 0; y < font->height; ++y) {
            if (pixel(left, font->width - 1, y) != pixel(right, 0, y)) return false;
            any = any || pixel(right, 0, y);
        }
        return any;
    };
    auto bottomEdgeMeetsTopEdge = [&](std::uint8_t top, std::uint8_t bottom) {
        bool any = false;
        for (int x = 0; x < font->width; ++x) {
            if (pixel(top, x, font->height - 1) != pixel(bottom, x, 0)) return false;
            any = any || pixel(bottom, x, 0);
        }
        return any;
    };
    // ┌─┬─┐ ╔═╦═╗ ╒═╤═╕ ╓─╥─╖ and the block █ beside itself
    const std::uint8_t rows[][5] = {{0xDA, 0xC4, 0xC2, 0xC4, 0xBF}, {0xC9, 0xCD, 0xCB, 0xCD, 0xBB},
                                    {0xD5, 0xCD, 0xD1, 0xCD, 0xB8}, {0xD6, 0xC4, 0xD2, 0xC4, 0xB7},
                                    {0xC3, 0xC4, 0xC5, 0xC4, 0xB4}, {0xDB, 0xDB, 0xDB, 0xDB, 0xDB}};
    for (const auto& row : rows)
        for (int i = 0; i < 4; ++i) EXPECT_TRUE(rightEdgeMeetsLeftEdge(row[i], row[i + 1])) << int(row[i]);
    // the columns of ┌├└, ╔╠╚, │ and ║ in a stack, █ and ▀ under ▄
    const std::uint8_t columns[][3] = {{0xDA, 0xC3, 0xC0}, {0xC9, 0xCC, 0xC8}, {0xB3, 0xB3, 0xC1},
                                       {0xBA, 0xBA, 0xCA}, {0xDB, 0xDB, 0xDB}, {0xD6, 0xC7, 0xD3}};
    for (const auto& column : columns)
        for (int i = 0; i < 2; ++i) EXPECT_TRUE(bottomEdgeMeetsTopEdge(column[i], column[i + 1])) << int(column[i]);
    EXPECT_TRUE(bottomEdgeMeetsTopEdge(0xDC, 0xDF));  // ▄ over ▀: one block two cells high
}

// libpng's own reader: the image as 8-bit RGB pixels.
struct Decoded {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;
    Rgb at(int x, int y) const {
        std::size_t i = 3 *
                        (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x));
        return {rgb[i], rgb[i + 1], rgb[i + 2]};
    }
};

Decoded decodeRgb(const std::string& bytes) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    Decoded decoded;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return decoded;
    image.format = PNG_FORMAT_RGB;
    decoded.rgb.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, decoded.rgb.data(), 0, nullptr)) return {};
    decoded.width = static_cast<int>(image.width);
    decoded.height = static_cast<int>(image.height);
    return decoded;
}

TEST(PngWriter, EveryPixelIsTheFontsBitInLightGreyOnBlackAtEveryScale) {
    auto font = installedFont();
    SKIP_WITHOUT_FONT(font);
    ScreenFileRows rows = testing::everyGlyphDesign();
    Cp437Glyphs glyphs = findCp437Glyphs(*font);
    for (int scale : {1, 2, 3}) {
        ArtWrite png = writePng(artFromScreenRows(rows), *font, scale);
        ASSERT_FALSE(png.error);
        Decoded image = decodeRgb(png.bytes);
        ASSERT_EQ(image.width, 640 * scale);
        ASSERT_EQ(image.height, 384 * scale);
        int wrong = 0;
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x) {
                int row = y / (font->height * scale), column = x / (font->width * scale);
                auto byte = static_cast<std::uint8_t>(rows[row][column]);
                bool set = font->pixel(glyphs.index[byte], x / scale % font->width, y / scale % font->height);
                wrong += image.at(x, y) != (set ? VgaColours[7] : VgaColours[0]);
            }
        EXPECT_EQ(wrong, 0) << "scale " << scale;
    }
}

// The file goes out a chunk at a time: the pieces make the file that decodes,
// and a sink that fails ends the writing at once with its failure.
TEST(PngWriter, TheFileGoesOutInPiecesUntilTheSinkFails) {
    auto font = installedFont();
    SKIP_WITHOUT_FONT(font);
    Art art = testing::colourArt(80, 200, true);
    PngImage image(art, *font, 1);
    ASSERT_FALSE(image.error());
    std::vector<std::string> pieces;
    ASSERT_EQ(image.writeTo([&pieces](std::string_view piece) {
        pieces.emplace_back(piece);
        return 0;
    }),
              0);
    ASSERT_GT(pieces.size(), 5u);  // signature, header, palette, the image data's chunks, end
    std::string whole;
    for (const std::string& piece : pieces) whole += piece;
    EXPECT_EQ(whole, writePng(art, *font, 1).bytes);
    Decoded decoded = decodeRgb(whole);
    EXPECT_EQ(decoded.width, 640);
    EXPECT_EQ(decoded.height, 200 * 16);

    std::size_t calls = 0;
    EXPECT_EQ(image.writeTo([&calls](std::string_view) { return ++calls == 4 ? ENOSPC : 0; }), ENOSPC);
    EXPECT_EQ(calls, 4u);
}

TEST(PngWriter, AFontWithoutAGlyphIsNamed) {
    FontParse parsed = parsePsfFont(tinyPsf2());
    ArtWrite png = writePng(artFromScreenRows(testing::boxDesign()), *parsed.font, 1);
    ASSERT_TRUE(png.error);
    EXPECT_EQ(png.error->message, "the font has no glyph for byte 00h (U+0020  )");
}

// An XBin's own font and palette: each glyph here is its character's bits on
// its first line only, and colour k of the palette is (k, 63 - k, 2k) in 0..63.
// With 512 glyphs the foreground's bright bit picks the second 256 and still
// brightens the colour, as art viewers and terminals draw it.
TEST(PngWriter, AnArtsOwnFontAndPaletteDrawIt) {
    FontParse console = parsePsfFont(tinyPsf2());  // never used: the art has its font
    for (int glyphs : {256, 512}) {
        SCOPED_TRACE(glyphs);
        Art art = testing::colourArt(16, 3, true);
        ArtFont font{.height = 4,
                     .glyphCount = glyphs,
                     .bitmaps = std::vector<std::uint8_t>(static_cast<std::size_t>(glyphs) * 4, 0)};
        for (std::size_t glyph = 0; glyph < 256; ++glyph) font.bitmaps[glyph * 4] = static_cast<std::uint8_t>(glyph);
        if (glyphs == 512)
            for (std::size_t glyph = 0; glyph < 256; ++glyph) font.bitmaps[(256 + glyph) * 4] = 0x81;
        art.font = font;
        ArtPalette palette{};
        for (std::size_t k = 0; k < 16; ++k) {
            palette[3 * k] = static_cast<std::uint8_t>(k);
            palette[3 * k + 1] = static_cast<std::uint8_t>(63 - k);
            palette[3 * k + 2] = static_cast<std::uint8_t>(2 * k);
        }
        art.palette = palette;
        ArtWrite png = writePng(art, *console.font, 1);
        ASSERT_FALSE(png.error) << png.error->message;
        Decoded image = decodeRgb(png.bytes);
        ASSERT_EQ(image.width, 16 * 8);
        ASSERT_EQ(image.height, 3 * 4);
        std::array<Rgb, 16> colours = coloursOfPalette(palette);
        int wrong = 0;
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x) {
                const Cell& cell = art.at(y / 4 + 1, x / 8 + 1);
                const bool second = glyphs == 512 && (cell.attribute & 0x08);
                const std::uint8_t line = second ? 0x81 : cell.character;
                bool set = y % 4 == 0 && ((line >> (7 - x % 8)) & 1);
                wrong += image.at(x, y) !=
                         colours[set ? foregroundOf(cell.attribute) : backgroundOf(cell.attribute, true)];
            }
        EXPECT_EQ(wrong, 0);
        EXPECT_EQ(colours[15], (Rgb{0x3C, 0xC3, 0x79}));  // 15, 48, 30 in six bits
    }
}

}  // namespace
}  // namespace pcs
