/*
 * Picks the file format for a design, turns the design into that format's bytes, and reads art
 * back from bytes. A caller first gets a format from the name, or from name and bytes for a load,
 * and passes it to the write or read function. Writing splits in two: screen files are built here
 * from the art's rows, the other formats go through writeArtBytes. Problems come back as texts for
 * the prompt box instead of being thrown, and no state is kept between calls.
 */
#include "files/design_files.h"

#include <algorithm>
#include <vector>

#include "disk/screen_file.h"
#include "formats/art_files.h"
#include "formats/format_detection.h"
#include "formats/screen_rows.h"
#include "model/design_art.h"

namespace pcs {
namespace {

constexpr std::string_view XBinMagic = "XBIN\x1A";

// What the prompt box says of a file the reader refused: its 27 columns hold no
// more than the kind of fault.
std::string refusalOf(FileFormat format, std::string_view bytes, const Diagnostic& error) {
    // The readers say so of art past the largest canvas: the limits are named.
    const std::string largest = std::to_string(LargestArtHeight);
    // Art past the limits is recognised only by the wording of the reader's message. If "at most"
    // or "more than" with the height were reworded there, such a file would get one of the format
    // texts below instead.
    const std::string_view message = error.message;
    if (message.find("at most") != std::string_view::npos ||
        message.find("more than " + largest) != std::string_view::npos)
        return "Refused: past " + std::to_string(LargestArtWidth) + "x" + largest;
    switch (format) {
    // The signature tells a damaged XBin file from one that only has the name of one.
    case FileFormat::XBin: return bytes.starts_with(XBinMagic) ? "Refused: bad XBin file" : "Refused: no XBin header";
    case FileFormat::Bin: return "Refused: not whole BIN rows";
    default: return "Refused: ANSI line " + std::to_string(error.line);
    }
}

// "Saved without colours, font: use .xb", naming the formats that hold all of
// it; nothing when the format holds the whole design.
std::optional<std::string> formatLeavesOut(const Design& design, FileFormat format) {
    std::vector<std::string> parts;
    if (format == FileFormat::Screen && design.hasColour()) parts.emplace_back("colours");
    const Art& art = design.canvas().art;
    // Decides the advice at the end: colours alone give ": use .ans, .bin or .xb", but with a font
    // or palette in the art those first two would lose something again, so only .xb is named.
    const bool onlyXBinHoldsIt = art.font || art.palette;  // no other format has either
    if (art.font && format != FileFormat::XBin) parts.emplace_back("font");
    if (art.palette && format != FileFormat::XBin) parts.emplace_back("palette");
    if (parts.empty()) return std::nullopt;
    std::string message = "Saved without " + parts.front();
    for (std::size_t i = 1; i < parts.size(); ++i) message += ", " + parts[i];
    return message + (onlyXBinHoldsIt ? ": use .xb" : ": use .ans, .bin or .xb");
}

// A screen file holds 80 x 24 characters: a larger canvas is refused, a
// smaller one padded.
DesignWrite writeAsScreenFile(const Design& design, SinkBuffer& out) {
    const ArtSize size = design.canvas().size();
    // Either side alone is enough: 81x10 is refused although it has fewer cells than 80x24. The
    // test stands before the first append, so a refusal leaves `out` untouched.
    if (size.width > NewDesignSize.width || size.height > NewDesignSize.height)
        return {.refusal = "Too big for a screen file: use .ans, .bin or .xb"};
    out += writeScreenFile(screenRowsFromArt(design.canvas().art));
    DesignWrite file{.leftOut = formatLeavesOut(design, FileFormat::Screen)};
    // Larger sizes have returned already, so a difference here means a canvas that is narrower or
    // shorter.
    if (size != NewDesignSize) file.note = "Padded with blanks to 80x24";
    return file;
}

}  // namespace

FileFormat designFileFormat(std::string_view path) {
    std::optional<FileFormat> format = formatFromFileName(path);
    // A name that is unknown and a format that holds no art both end as a screen file, so the
    // caller gets a usable format for every path.
    return format && holdsArt(*format) ? *format : FileFormat::Screen;
}

FileFormat loadedFileFormat(std::string_view path, std::string_view head, std::string_view tail) {
    std::optional<FileFormat> format = detectFileFormat(path, head, tail);
    return format && holdsArt(*format) ? *format : FileFormat::Screen;
}

std::string ansiCannotHoldMessage(int row, int column) {
    return "Row " + std::to_string(row) + " col " + std::to_string(column) + ": use .bin or .xb";
}

DesignBytes designFileBytes(const Design& design, FileFormat format, const std::string& date, AnsiFile file) {
    DesignBytes made;
    // The cast assigns only the DesignWrite part of `made`, so the messages are filled in while
    // the bytes are being collected; the bytes are moved in afterwards.
    std::string bytes = collectedBytes(
        [&](SinkBuffer& out) { static_cast<DesignWrite&>(made) = writeDesignFile(design, format, date, out, file); });
    made.bytes = std::move(bytes);
    return made;
}

DesignWrite writeDesignFile(const Design& design, FileFormat format, const std::string& date, SinkBuffer& out,
                            AnsiFile file) {
    if (format == FileFormat::Screen) return writeAsScreenFile(design, out);
    const std::optional<Sauce> record = designSauce(design, date);
    ArtWrite written = writeArtBytes(format, ArtView(design.canvas().art, record), out, file);
    if (!written.error) return {.leftOut = formatLeavesOut(design, format)};
    if (format == FileFormat::Ansi && written.error->line > 0)
        return {.refusal = ansiCannotHoldMessage(written.error->line, written.error->column)};
    return {.refusal = "Refused: " + written.error->message};
}

DesignFileRead readDesignFile(FileFormat format, std::string_view bytes, int columns, bool narrowToArt) {
    ArtRead read = readArtBytes(format, bytes, {.defaultWidth = columns, .narrowToArt = narrowToArt});
    // On a refusal `art` stays default-made, so the caller must look at `refusal` before using it.
    if (read.error) return {.refusal = refusalOf(format, bytes, *read.error)};
    return {.art = std::move(read.art)};
}

}  // namespace pcs
