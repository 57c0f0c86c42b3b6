#include "formats/xbin.h"

#include "formats/little_endian.h"
#include "formats/sauce.h"
#include "formats/streamed_write.h"
#include "formats/xbin_compression.h"

namespace pcs {
namespace {

constexpr std::string_view Magic = "XBIN\x1A";
constexpr std::size_t HeaderSize = 11;
constexpr std::size_t PaletteSize = 48;
constexpr int DefaultFontHeight = 16;
constexpr int LargestFontHeight = 32;

enum Flag : std::uint8_t {
    HasPalette = 1 << 0,
    HasFont = 1 << 1,
    Compressed = 1 << 2,
    NonBlink = 1 << 3,
    Has512Glyphs = 1 << 4,
};

ArtRead refused(std::string message) { return {.error = Diagnostic{.message = std::move(message)}}; }

std::uint8_t byteAt(std::string_view bytes, std::size_t at) { return static_cast<std::uint8_t>(bytes[at]); }

}  // namespace

ArtRead readXBin(std::string_view bytes) {
    HeldBytes held(bytes);
    return readXBin(held);
}

ArtRead readXBin(ByteRanges& bytes) {
    constexpr std::size_t LargestHead = HeaderSize + PaletteSize + std::size_t{512} * LargestFontHeight;
    const std::string head(bytes.piece(0, LargestHead));
    const std::size_t size = bytes.size();
    if (!std::string_view(head).starts_with(Magic))
        return refused("not an XBin file: it does not start with XBIN and 1Ah");
    if (size < HeaderSize) return refused("the XBin header is cut short");
    int width = littleEndianWord(head, 5);
    int height = littleEndianWord(head, 7);
    int fontHeight = byteAt(head, 9);
    std::uint8_t flags = byteAt(head, 10);
    if (width == 0 || height == 0)
        return refused("an XBin of " + std::to_string(width) + "x" + std::to_string(height) + " cells");
    if (width > LargestArtWidth || height > LargestArtHeight)
        return refused("an XBin of " + std::to_string(width) + "x" + std::to_string(height) + " cells: at most " +
                       std::to_string(LargestArtWidth) + "x" + std::to_string(LargestArtHeight));
    if ((flags & HasFont) && (fontHeight < 1 || fontHeight > LargestFontHeight))
        return refused("a font " + std::to_string(fontHeight) + " pixels high: XBin fonts are 1 to 32");

    ArtRead read;
    Art& art = read.art;
    std::size_t at = HeaderSize;
    if (flags & HasPalette) {
        if (size - at < PaletteSize) return refused("the file ends inside its palette");
        ArtPalette palette{};
        for (std::size_t i = 0; i < PaletteSize; ++i) palette[i] = byteAt(head, at + i);
        art.palette = palette;
        at += PaletteSize;
    }
    if (flags & HasFont) {
        int glyphs = (flags & Has512Glyphs) ? 512 : 256;
        std::size_t fontSize = static_cast<std::size_t>(glyphs) * static_cast<std::size_t>(fontHeight);
        if (size - at < fontSize) return refused("the file ends inside its font");
        auto start = head.begin() + static_cast<std::ptrdiff_t>(at);
        art.font = ArtFont{.height = fontHeight,
                           .glyphCount = glyphs,
                           .bitmaps = {start, start + static_cast<std::ptrdiff_t>(fontSize)}};
        at += fontSize;
    }
    const std::size_t dataSize = size - at;
    std::size_t cellCount = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    // The most cells the bytes can make: two bytes a run of 64 when compressed.
    std::size_t mostCells = (flags & Compressed) ? dataSize / 2 * LargestXBinRun : dataSize / 2;
    if (cellCount > mostCells)
        return refused("the file ends before its " + std::to_string(width) + "x" + std::to_string(height) + " cells");
    art.width = width;
    art.height = height;
    art.cells.assign(cellCount, Cell{});
    std::size_t used = 2 * cellCount;
    std::string after;
    if (flags & Compressed) {
        const std::string data(bytes.piece(at, dataSize));
        XBinCellsRead cells = decompressXBinCells(data, width, art.cells);
        if (!cells.problem.empty()) return refused(cells.problem);
        used = cells.used;
        art.compression = CompressedCells{.width = width,
                                          .height = height,
                                          .rows = cells.withinRows ? data.substr(0, used) : ""};
        after = data.substr(used);
    } else {
        readCellPairsInPieces(bytes, at, art.cells);
        after = bytes.piece(at + used, dataSize - used);
    }
    art.iceColours = flags & NonBlink;
    // The header says where the cells end: a record, its comments and its
    // end-of-file byte are looked for only after them, so that "SAUCE00" or
    // "COMNT" among the cells is theirs.
    SauceSplit split = splitSauce(after);
    art.sauce = std::move(split.sauce);
    noteSizeRead(art);
    keepBytesAfterCells(art, FileFormat::XBin, split.content);
    return read;
}

ArtWrite writeXBin(const Art& art) {
    return writtenInMemory([&art](SinkBuffer& out) { return writeXBin(art, out); });
}

ArtWrite writeXBin(const ArtView& view, SinkBuffer& out) {
    const Art& art = view.art;
    auto appendWord = [&out](int value) {
        out += static_cast<char>(value & 0xFF);
        out += static_cast<char>((value >> 8) & 0xFF);
    };
    unsigned flags = art.iceColours ? NonBlink : 0;
    if (view.compressed) flags |= Compressed;
    if (art.palette) flags |= HasPalette;
    if (art.font) flags |= art.font->glyphCount == 512 ? HasFont | Has512Glyphs : HasFont;
    out += Magic;
    appendWord(art.width);
    appendWord(art.height);
    out += static_cast<char>(art.font ? art.font->height : DefaultFontHeight);
    out += static_cast<char>(flags);
    if (art.palette) out += std::string(art.palette->begin(), art.palette->end());
    if (art.font) out += std::string(art.font->bitmaps.begin(), art.font->bitmaps.end());
    if (view.compressed) compressXBinCells(art, out);
    else appendCellPairs(out, art.cells);
    out += bytesAfterCells(art, FileFormat::XBin);
    // The header says all a record would: one made for art read without one is left out.
    if (view.sauce && !view.sauce->onlyWhereNeeded)
        out += sauceBlock(sauceFor(view, SauceXBinData, 0), static_cast<std::uint32_t>(out.size()));
    return {};
}

}  // namespace pcs
