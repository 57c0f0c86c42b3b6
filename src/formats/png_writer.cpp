#include "formats/png_writer.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <cstring>
#include <span>
#include <string_view>
#include <vector>

#include "formats/pc_colours.h"

namespace pcs {
namespace {

// Deflate settings, measured on text screens, block art and logos beside
// another viewer's PNGs of the same art: the full 32 KiB window finds the
// repeats of a glyph row, which lie a whole cell row of scanlines back (a small
// window missed most of them, for files twice as large), and level 7 beats the
// default level's size by 2-9% at about its time. Scanlines stay unfiltered:
// on palette images of text the Up and Sub filters only break up the repeats.
constexpr int CompressionLevel = 7;        // zlib's 0-9
constexpr int CompressionMemoryLevel = 8;  // zlib's 1-9, its default: 9 gave nothing more
constexpr int CompressionWindowBits = 15;
constexpr std::size_t ChunkDataSize = std::size_t{16} * 1024;  // of each IDAT chunk
constexpr std::array<std::uint8_t, 8> Signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::uint8_t PaletteColourType = 3;
constexpr std::uint8_t NoFilter = 0;  // each scanline's first byte: as libpng does for palette images
// With 512 glyphs the foreground's bright bit picks the second 256; it still
// brightens the colour, as viewers and terminals have it (XBin has no flag
// saying otherwise).
constexpr std::uint8_t SecondGlyphSet = 0x08;

// Where a cell's glyph comes from: the art's font (8 pixels wide) or the console font.
class GlyphSource {
public:
    GlyphSource(const Art& art, const PsfFont& consoleFont, const Cp437Glyphs& glyphs)
        : artFont_(art.font ? &*art.font : nullptr), consoleFont_(consoleFont), glyphs_(glyphs) {
        if (artFont_) return;
        for (std::size_t character = 0; character < consoleGlyphs_.size(); ++character)
            consoleGlyphs_[character] = consoleFont.glyph(glyphs.index[character]).data();
    }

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
        if (!artFont_) return consoleGlyphs_[cell.character][y];
        std::size_t glyph = cell.character + (twoSets() && (cell.attribute & SecondGlyphSet) ? 256u : 0u);
        return artFont_->bitmaps[glyph * static_cast<std::size_t>(artFont_->height) + static_cast<std::size_t>(y)];
    }

private:
    const ArtFont* artFont_;
    const PsfFont& consoleFont_;
    const Cp437Glyphs& glyphs_;
    std::array<const std::uint8_t*, 256> consoleGlyphs_{};  // each character's bitmap, looked up once
};

struct CellColour {
    std::uint8_t foreground, background;
};

CellColour colourOf(const Cell& cell, bool iceColours) {
    return {static_cast<std::uint8_t>(foregroundOf(cell.attribute)),
            static_cast<std::uint8_t>(backgroundOf(cell.attribute, iceColours))};
}

// A glyph line's 8 pixels at 4 bits each, as the 4 bytes of a scanline hold
// them in memory: every set bit spread to a nibble of ones, the leftmost pixel
// in the first byte's high nibble.
constexpr std::array<std::uint32_t, 256> NibbleMasks = [] {
    std::array<std::uint32_t, 256> masks{};
    for (unsigned line = 0; line < 256; ++line)
        for (unsigned pixel = 0; pixel < 8; ++pixel) {
            unsigned byte = std::endian::native == std::endian::little ? pixel / 2 : 3 - pixel / 2;
            if (line & (0x80u >> pixel)) masks[line] |= 0xFu << (8 * byte + (pixel % 2 == 0 ? 4 : 0));
        }
    return masks;
}();

// Each attribute's foreground and background repeated in all 8 nibbles, made
// once an image: a cell's 8 pixels are then two masks and an or.
struct NibbleColours {
    std::array<std::uint32_t, 256> foreground{}, background{};
    explicit NibbleColours(bool iceColours) {
        for (unsigned attribute = 0; attribute < 256; ++attribute) {
            CellColour colour = colourOf(Cell{0, static_cast<std::uint8_t>(attribute)}, iceColours);
            foreground[attribute] = 0x11111111u * colour.foreground;
            background[attribute] = 0x11111111u * colour.background;
        }
    }
};

// Indices packed into the image's bit depth: 1 (light grey is 1) or 4.
void packRow(const std::vector<std::uint8_t>& indices, int bitDepth, std::span<std::uint8_t> packed) {
    std::fill(packed.begin(), packed.end(), 0);
    for (std::size_t x = 0; x < indices.size(); ++x) {
        if (bitDepth == 1) {
            if (indices[x] != 0) packed[x / 8] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
        } else {
            packed[x / 2] |= static_cast<std::uint8_t>(x % 2 == 0 ? indices[x] << 4 : indices[x]);
        }
    }
}

// One pixel row, packed. Glyphs of 8 pixels go a glyph line at a time, at
// scale 1 straight into the packed row; wider ones a pixel at a time.
void drawPixelRow(const Art& art, const GlyphSource& glyphs, const NibbleColours& nibbles, int scale, int bitDepth,
                  int y, std::vector<std::uint8_t>& indices, std::span<std::uint8_t> packed) {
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
            std::uint32_t mask = NibbleMasks[line];
            std::uint32_t pixels = (mask & nibbles.foreground[cell.attribute]) |
                                   (~mask & nibbles.background[cell.attribute]);
            // One store: byte by byte, each store could alias the tables and the art.
            std::memcpy(packed.data() + at, &pixels, sizeof pixels);
            at += sizeof pixels;
        }
        return;
    }
    int cellWidth = glyphs.width() * scale;
    std::size_t at = 0;
    for (int column = 1; column <= art.width; ++column) {
        const Cell& cell = art.at(row, column);
        CellColour colour = colourOf(cell, art.iceColours);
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

// A chunk as PNG frames it: its length, its type, its data and the CRC-32 of
// type and data. The data sit in `frame` after 8 bytes kept for length and type,
// with 4 bytes after them for the CRC; the frame goes out in one piece.
int sendChunk(const ByteSink& sink, std::string_view type, std::vector<std::uint8_t>& frame, std::size_t length) {
    auto putNumber = [&frame](std::size_t at, std::uint32_t value) {
        for (int i = 0; i < 4; ++i)
            frame[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (24 - 8 * i));
    };
    putNumber(0, static_cast<std::uint32_t>(length));
    std::copy(type.begin(), type.end(), frame.begin() + 4);
    putNumber(8 + length, static_cast<std::uint32_t>(::crc32(0, frame.data() + 4, static_cast<uInt>(length + 4))));
    return sink(std::string_view(reinterpret_cast<const char*>(frame.data()), length + 12));
}

int sendChunk(const ByteSink& sink, std::string_view type, std::span<const std::uint8_t> data) {
    std::vector<std::uint8_t> frame(data.size() + 12);
    std::copy(data.begin(), data.end(), frame.begin() + 8);
    return sendChunk(sink, type, frame, data.size());
}

// The image data: the scanlines deflated as they come, each full chunk of the
// compressed stream sent at once.
class ImageData {
public:
    explicit ImageData(const ByteSink& sink) : sink_(sink), frame_(ChunkDataSize + 12) {}
    ImageData(const ImageData&) = delete;
    ImageData& operator=(const ImageData&) = delete;
    ~ImageData() {
        if (started_) ::deflateEnd(&stream_);
    }

    int start(int level) {
        started_ = ::deflateInit2(&stream_, level, Z_DEFLATED, CompressionWindowBits, CompressionMemoryLevel,
                                  Z_DEFAULT_STRATEGY) == Z_OK;
        emptyChunk();
        return started_ ? 0 : ENOMEM;
    }
    int add(std::span<std::uint8_t> bytes) { return deflate(bytes, Z_NO_FLUSH); }
    int finish() {
        if (int error = deflate({}, Z_FINISH)) return error;
        return sendChunk(sink_, "IDAT", frame_, ChunkDataSize - stream_.avail_out);
    }

private:
    void emptyChunk() {
        stream_.next_out = frame_.data() + 8;
        stream_.avail_out = static_cast<uInt>(ChunkDataSize);
    }
    // Until the input is taken (or, finishing, the stream ended) with room to spare.
    int deflate(std::span<std::uint8_t> bytes, int flush) {
        stream_.next_in = bytes.data();
        stream_.avail_in = static_cast<uInt>(bytes.size());
        for (;;) {
            int result = ::deflate(&stream_, flush);
            if (result == Z_STREAM_ERROR) return EIO;  // zlib's state broken: never with a started stream
            if (stream_.avail_out > 0 && (flush != Z_FINISH || result == Z_STREAM_END)) return 0;
            if (stream_.avail_out == 0) {
                if (int error = sendChunk(sink_, "IDAT", frame_, ChunkDataSize)) return error;
                emptyChunk();
            }
        }
    }

    const ByteSink& sink_;
    std::vector<std::uint8_t> frame_;
    z_stream stream_{};
    bool started_ = false;
};

}  // namespace

PngImage::PngImage(const Art& art, const PsfFont& consoleFont, int scale)
    : art_(art), consoleFont_(consoleFont), scale_(scale) {
    if (art.font) return;
    glyphs_ = findCp437Glyphs(consoleFont);
    if (!glyphs_.missing.empty()) error_ = FormatError{.message = "the font has no glyph for " + glyphs_.missing};
}

int PngImage::writeTo(const ByteSink& sink) const {
    if (error_) return EINVAL;
    GlyphSource glyphs(art_, consoleFont_, glyphs_);
    bool plain = std::all_of(art_.cells.begin(), art_.cells.end(),
                             [](const Cell& cell) { return cell.attribute == PlainAttribute; });
    int bitDepth = plain ? 1 : 4;
    ImageData data(sink);
    if (int error = data.start(CompressionLevel)) return error;

    if (int error = sink(std::string_view(reinterpret_cast<const char*>(Signature.data()), Signature.size())))
        return error;
    auto width = static_cast<std::uint32_t>(art_.width * glyphs.width() * scale_);
    auto height = static_cast<std::uint32_t>(art_.height * glyphs.height() * scale_);
    std::array<std::uint8_t, 13> header{};
    for (int i = 0; i < 4; ++i) {
        header[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(width >> (24 - 8 * i));
        header[static_cast<std::size_t>(4 + i)] = static_cast<std::uint8_t>(height >> (24 - 8 * i));
    }
    header[8] = static_cast<std::uint8_t>(bitDepth);
    header[9] = PaletteColourType;  // compression, filter method and interlace: 0
    if (int error = sendChunk(sink, "IHDR", header)) return error;

    // 1 bit a pixel: black is colour 0, light grey colour 1.
    std::array<Rgb, 16> colours = art_.palette ? coloursOfPalette(*art_.palette) : VgaColours;
    std::vector<std::uint8_t> palette;
    for (std::size_t i = 0; i < colours.size(); ++i)
        if (!plain || i == 0 || i == PlainAttribute)
            palette.insert(palette.end(), {colours[i].red, colours[i].green, colours[i].blue});
    if (int error = sendChunk(sink, "PLTE", palette)) return error;

    std::size_t pixelsPerRow = static_cast<std::size_t>(width);
    std::vector<std::uint8_t> indices(pixelsPerRow);
    const NibbleColours nibbles(art_.iceColours);
    std::vector<std::uint8_t> scanline(1 + (pixelsPerRow * static_cast<std::size_t>(bitDepth) + 7) / 8);
    scanline[0] = NoFilter;
    for (std::uint32_t y = 0; y < height; ++y) {
        // The rows of a scaled pixel are one row drawn once.
        if (y % static_cast<std::uint32_t>(scale_) == 0)
            drawPixelRow(art_, glyphs, nibbles, scale_, bitDepth, static_cast<int>(y), indices,
                         std::span(scanline).subspan(1));
        if (int error = data.add(scanline)) return error;
    }
    if (int error = data.finish()) return error;
    std::vector<std::uint8_t> end(12);
    return sendChunk(sink, "IEND", end, 0);
}

ArtWrite writePng(const Art& art, const PsfFont& consoleFont, int scale) {
    PngImage image(art, consoleFont, scale);
    if (image.error()) return {.error = image.error()};
    ArtWrite written;
    int error = image.writeTo([&written](std::string_view piece) {
        written.bytes += piece;
        return 0;
    });
    if (error)
        return {.error = FormatError{.message = "the PNG could not be made: " + std::string(std::strerror(error))}};
    return written;
}

}  // namespace pcs
