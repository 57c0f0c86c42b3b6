#include "formats/bin.h"

#include "formats/sauce.h"

namespace pcs {
namespace {

constexpr int DefaultWidth = 80;

constexpr int LargestBinWidth = 2 * 255;  // SAUCE names the width in half columns, in a byte
constexpr char EndOfFile = '\x1A';

ArtRead refused(std::string message) { return {.error = FormatError{.message = std::move(message)}}; }

}  // namespace

ArtRead readBin(std::string_view bytes) { return readBin(bytes, DefaultWidth); }

ArtRead readBin(std::string_view bytes, int defaultWidth) {
    SauceSplit split = splitSauce(bytes);
    const std::optional<Sauce>& sauce = split.sauce;
    bool binary = sauce && sauce->dataType == SauceBinaryTextData;
    // The width in half columns; some writers leave it out and give TInfo1.
    int sauceWidth = !binary ? 0 : sauce->fileType > 0 ? 2 * sauce->fileType : sauce->tinfo1;
    int width = sauceWidth > 0 ? sauceWidth : defaultWidth;
    if (width > LargestArtWidth)
        return refused("SAUCE says " + std::to_string(width) + " columns: at most " + std::to_string(LargestArtWidth));
    std::size_t rowSize = 2 * static_cast<std::size_t>(width);
    std::string_view content = split.content;
    // Whole rows and a 1Ah: the end-of-file byte of DOS, which some files keep
    // without a record after it. It is no cell, and viewers skip it; a save keeps it.
    if (content.size() % rowSize == 1 && content.back() == EndOfFile) content.remove_suffix(1);
    std::size_t size = content.size();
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
    readCellPairs(content, art.cells);
    keepBytesAfterCells(art, FileFormat::Bin, split.content.substr(size));
    art.iceColours = sauce && (sauce->flags & SauceIceColours);
    art.sauce = sauce;
    return read;
}

ArtWrite writeBin(const Art& art) {
    if (art.width % 2 != 0 || art.width > LargestBinWidth)
        return {.error = FormatError{.message = "BIN holds even widths up to " + std::to_string(LargestBinWidth) +
                                                " columns, not " + std::to_string(art.width) + ": use .xb"}};
    ArtWrite written;
    written.bytes.reserve(art.cells.size() * 2 + SauceRecordSize + 1);
    appendCellPairs(written.bytes, art.cells);
    written.bytes += bytesAfterCells(art, FileFormat::Bin);
    const auto fileType = static_cast<std::uint8_t>(art.width / 2);
    Sauce sauce = sauceFor(art, SauceBinaryTextData, fileType);
    // Art viewers take the size from here too. A BIN record of this width that
    // says nothing of it (the width is in FileType) is left so.
    const bool saysNoSize = sauce.tinfo1 == 0 && sauce.tinfo2 == 0;
    if (!describesFileOf(art.sauce, SauceBinaryTextData, fileType) || !saysNoSize) {
        sauce.tinfo1 = static_cast<std::uint16_t>(art.width);
        sauce.tinfo2 = static_cast<std::uint16_t>(art.height);
    }
    written.bytes += sauceBlock(sauce, static_cast<std::uint32_t>(written.bytes.size()));
    return written;
}

}  // namespace pcs
