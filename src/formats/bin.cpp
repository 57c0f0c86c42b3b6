#include "formats/bin.h"

#include <algorithm>

#include "formats/sauce.h"
#include "formats/streamed_write.h"

namespace pcs {
namespace {

constexpr int DefaultWidth = 80;

constexpr int LargestBinWidth = 2 * 255;  // SAUCE names the width in half columns, in a byte
constexpr char EndOfFile = '\x1A';

ArtRead refused(std::string message) { return {.error = Diagnostic{.message = std::move(message)}}; }

}  // namespace

ArtRead readBin(std::string_view bytes) { return readBin(bytes, DefaultWidth); }

ArtRead readBin(std::string_view bytes, int defaultWidth) {
    HeldBytes held(bytes);
    return readBin(held, defaultWidth);
}

ArtRead readBin(ByteRanges& bytes, int defaultWidth) {
    const std::size_t tailAt = bytes.size() - std::min(bytes.size(), SauceLargestBlockSize);
    const std::string tail(bytes.piece(tailAt, bytes.size() - tailAt));
    SauceSplit split = splitSauce(tail);
    const std::optional<Sauce>& sauce = split.sauce;
    bool binary = sauce && sauce->dataType == SauceBinaryTextData;
    // The width in half columns; some writers leave it out and give TInfo1.
    int sauceWidth = !binary ? 0 : sauce->fileType > 0 ? 2 * sauce->fileType : sauce->tinfo1;
    int width = sauceWidth > 0 ? sauceWidth : defaultWidth;
    if (width > LargestArtWidth)
        return refused("SAUCE says " + std::to_string(width) + " columns: at most " + std::to_string(LargestArtWidth));
    std::size_t rowSize = 2 * static_cast<std::size_t>(width);
    const std::size_t contentSize = tailAt + split.content.size();
    std::size_t size = contentSize;
    // Whole rows and a 1Ah: the end-of-file byte of DOS, which some files keep
    // without a record after it. It is no cell, and viewers skip it; a save keeps it.
    bool endOfFile = false;
    if (size % rowSize == 1) {
        std::string_view last = split.content.empty() ? bytes.piece(size - 1, 1)
                                                      : split.content.substr(split.content.size() - 1);
        endOfFile = last == std::string_view(&EndOfFile, 1);
    }
    if (endOfFile) --size;
    if (size == 0) return refused("no cells: a BIN file holds at least one row");
    if (size % rowSize != 0)
        return refused(std::to_string(size) + " bytes are not a whole number of rows of " + std::to_string(rowSize) +
                       " bytes (" + std::to_string(width) + " columns" + (sauceWidth > 0 ? ", as SAUCE says" : "") +
                       ")");
    if (size / rowSize > static_cast<std::size_t>(LargestArtHeight))
        return refused(std::to_string(size / rowSize) + " rows: more than " + std::to_string(LargestArtHeight));
    ArtRead read;
    Art& art = read.art;
    art.width = width;
    art.height = static_cast<int>(size / rowSize);
    art.cells.resize(size / 2);
    readCellPairsInPieces(bytes, 0, art.cells);
    if (endOfFile) keepBytesAfterCells(art, FileFormat::Bin, std::string_view(&EndOfFile, 1));
    art.iceColours = sauce && (sauce->flags & SauceIceColours);
    art.sauce = sauce;
    noteSizeRead(art);
    return read;
}

ArtWrite writeBin(const Art& art) {
    return writtenInMemory([&art](SinkBuffer& out) { return writeBin(art, out); });
}

ArtWrite writeBin(const ArtView& view, SinkBuffer& out) {
    const Art& art = view.art;
    if (art.width % 2 != 0 || art.width > LargestBinWidth)
        return {.error = Diagnostic{.message = "BIN holds even widths up to " + std::to_string(LargestBinWidth) +
                                               " columns, not " + std::to_string(art.width) + ": use .xb"}};
    appendCellPairs(out, art.cells);
    out += bytesAfterCells(art, FileFormat::Bin);
    // Without a record a BIN is 80 columns wide, in blink.
    const bool saysItAll = art.width == DefaultWidth && !art.iceColours;
    if (view.sauce && view.sauce->onlyWhereNeeded && saysItAll) return {};
    const auto fileType = static_cast<std::uint8_t>(art.width / 2);
    Sauce sauce = sauceFor(view, SauceBinaryTextData, fileType);
    // Art viewers take the size from here too. A BIN record of this width that
    // says nothing of it (the width is in FileType) is left so, and one read
    // with the art keeps what it says while the art has that size.
    const bool saysNoSize = sauce.tinfo1 == 0 && sauce.tinfo2 == 0;
    if (!describesFileOf(view.sauce, SauceBinaryTextData, fileType) || !(saysNoSize || hasSizeRead(view))) {
        sauce.tinfo1 = static_cast<std::uint16_t>(art.width);
        sauce.tinfo2 = static_cast<std::uint16_t>(art.height);
    }
    out += sauceBlock(sauce, static_cast<std::uint32_t>(out.size()));
    return {};
}

}  // namespace pcs
