#include "files/design_files.h"

#include <algorithm>

#include "disk/screen_file.h"
#include "formats/art_files.h"
#include "formats/screen_rows.h"
#include "model/design_art.h"
#include "platform/utf8.h"

namespace pcs {
namespace {

constexpr std::string_view XBinMagic = "XBIN\x1A";
constexpr int BinWidthWithoutSauce = 80;  // 160 bytes a row

// What the prompt box says of a file the reader refused: its 27 columns hold no
// more than the kind of fault.
std::string refusalOf(FileFormat format, std::string_view bytes, const FormatError& error) {
    // The readers say so of art past the largest canvas: the limits are named.
    const std::string largest = std::to_string(LargestArtHeight);
    const std::string_view message = error.message;
    if (message.find("at most") != std::string_view::npos ||
        message.find("more than " + largest) != std::string_view::npos)
        return "Refused: past " + std::to_string(LargestArtWidth) + "x" + largest;
    switch (format) {
    case FileFormat::XBin: return bytes.starts_with(XBinMagic) ? "Refused: bad XBin file" : "Refused: no XBin header";
    case FileFormat::Bin: return "Refused: not whole BIN rows";
    default: return "Refused: ANSI line " + std::to_string(error.line);
    }
}

// A file laid out as the editor writes screen files is one, whatever its name
// (this editor once saved .utf8.ans names so), but UTF-8 ANSI that happens to
// have that layout is what its name says.
bool isScreenFile(FileFormat format, std::string_view bytes) {
    if (!isInWritersLayout(bytes)) return false;
    if (format != FileFormat::AnsiUtf8) return true;
    bool beyondPlainText = std::any_of(bytes.begin(), bytes.end(), [](char byte) {
        return byte == '\x1B' || static_cast<std::uint8_t>(byte) >= 0x80;
    });
    return !(beyondPlainText && isValidUtf8(bytes));
}

// "Saved without colours: use .ans, .bin or .xb", or nothing when a screen
// file holds the whole design.
std::optional<std::string> screenFileLeavesOut(const Design& design) {
    if (!design.hasColour()) return std::nullopt;
    return "Saved without colours: use .ans, .bin or .xb";
}

DesignBytes screenFileBytes(const Design& design) {
    const ArtSize size = design.canvas().size();
    if (size.width > NewDesignSize.width || size.height > NewDesignSize.height)
        return {.refusal = "Too big for a screen file: use .ans, .bin or .xb"};
    DesignBytes file{.bytes = writeScreenFile(screenRowsFromArt(design.canvas().art)),
                     .leftOut = screenFileLeavesOut(design)};
    if (size != NewDesignSize) file.note = "Padded with blanks to 80x24";
    return file;
}

}  // namespace

FileFormat designFileFormat(std::string_view path) {
    std::optional<FileFormat> format = formatFromFileName(path);
    return format && holdsArt(*format) ? *format : FileFormat::Screen;
}

std::string ansiCannotHoldMessage(int row, int column) {
    return "Row " + std::to_string(row) + " col " + std::to_string(column) + ": use .bin or .xb";
}

DesignBytes designFileBytes(const Design& design, FileFormat format, const std::string& date) {
    if (format == FileFormat::Screen) return screenFileBytes(design);
    Art art = designArt(design, date);
    const bool readWithoutRecord = design.canvas().source == CanvasSource::ArtFile && !design.canvas().art.sauce;
    const bool binSaysItAll = art.width == BinWidthWithoutSauce && !art.iceColours;
    if (readWithoutRecord && format == FileFormat::XBin) art.sauce.reset();
    ArtWrite written = writeArtBytes(format, art);
    // BIN always ends in a record, after its cells and what followed them when
    // read: those alone say it all here.
    if (!written.error && readWithoutRecord && format == FileFormat::Bin && binSaysItAll)
        written.bytes.resize(2 * art.cells.size() + bytesAfterCells(art, FileFormat::Bin).size());
    if (!written.error) return {.bytes = std::move(written.bytes)};
    if (format == FileFormat::Ansi && written.error->line > 0)
        return {.refusal = ansiCannotHoldMessage(written.error->line, written.error->column)};
    return {.refusal = "Refused: " + written.error->message};
}

DesignFileRead readDesignFile(FileFormat format, std::string_view bytes, int columns) {
    if (isScreenFile(format, bytes)) return {.art = artFromScreenRows(readScreenFile(bytes))};
    ArtRead read = readArtBytes(format, bytes, {.defaultWidth = columns});
    if (read.error) return {.refusal = refusalOf(format, bytes, *read.error)};
    return {.art = std::move(read.art)};
}

}  // namespace pcs
