// A picture of text cells of any size, as art files hold it, and the one table
// of file name endings that picks a file's format. Pure: no file is touched here.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "disk/byte_ranges.h"
#include "disk/sink_buffer.h"
#include "formats/diagnostic.h"
#include "platform/platform.h"

namespace pcs {

inline constexpr int LargestArtWidth = 1000;
inline constexpr int LargestArtHeight = 10000;

enum class FileFormat { Screen, Text, Ansi, AnsiUtf8, Bin, XBin, Html, Png, C };

// The SAUCE record at the end of an art file, read whole and written back.
struct Sauce {
    std::string title, author, group;   // as stored, code page 437, trailing blanks dropped
    std::string date;                   // CCYYMMDD
    std::vector<std::string> comments;  // 64 bytes each, trailing blanks dropped
    std::string fontName;               // TInfoS
    std::uint8_t dataType = 1, fileType = 1, flags = 0;
    std::uint16_t tinfo1 = 0, tinfo2 = 0, tinfo3 = 0, tinfo4 = 0;
    // The bytes after the content as read (end-of-file byte, comments, record):
    // written back as they were when only the date and the size have changed.
    std::string stored;
    // The art's size when the record was read with it (0 for a record made
    // here): while the art keeps that size, the record keeps what it said of it.
    int widthRead = 0, heightRead = 0;
    // Made for art read without a record: written only where the art needs
    // one to read back as written (a width or iCE colours no reader assumes,
    // bytes that would read as UTF-8).
    bool onlyWhereNeeded = false;

    bool operator==(const Sauce&) const = default;
};

// A font carried by the art (XBin's): glyphCount glyphs of `height` scan lines,
// one byte a scan line, the leftmost pixel in the top bit.
struct ArtFont {
    int height = 16;                    // 1..32
    int glyphCount = 256;               // 256 or 512
    std::vector<std::uint8_t> bitmaps;  // glyphCount * height bytes
};

// 16 colours of red, green and blue in 0..63, as the VGA DAC takes them.
using ArtPalette = std::array<std::uint8_t, 48>;

// The cells of an XBin read compressed, as they were stored: a write compresses
// them again. `rows` is the compressed bytes read, kept when every run ended
// within its row (as XBin's compression has it), empty otherwise; a write gives
// back as read each row whose cells are unchanged, while the art is still
// `width` x `height`.
struct CompressedCells {
    int width = 0;
    int height = 0;
    std::string rows;
};

// Bytes a BIN or XBin held after its cells, before any SAUCE record (a BIN's
// end-of-file byte, whatever follows an XBin's cells): written back after the
// cells in the same format while the art is still `width` x `height`.
struct BytesAfterCells {
    FileFormat format = FileFormat::Bin;
    int width = 0;
    int height = 0;
    std::string bytes;

    bool operator==(const BytesAfterCells&) const = default;
};

struct AnsiSource;  // formats/ansi_source.h

struct Art {
    int width = 80, height = 24;  // 1..LargestArtWidth columns, 1..LargestArtHeight rows
    std::vector<Cell> cells = std::vector<Cell>(static_cast<std::size_t>(80 * 24));  // row-major
    bool iceColours = false;  // bit 7 of an attribute: bright background, not blink
    std::optional<Sauce> sauce;
    std::optional<ArtPalette> palette;
    std::optional<ArtFont> font;
    std::optional<CompressedCells> compression;  // XBin's, when read compressed
    std::optional<BytesAfterCells> afterCells;
    std::shared_ptr<const AnsiSource> ansiSource;  // ANSI's bytes as read, shared by copies

    // 1-based, as everywhere in the program.
    Cell& at(int row, int column) { return cells[index(row, column)]; }
    const Cell& at(int row, int column) const { return cells[index(row, column)]; }

private:
    std::size_t index(int row, int column) const {
        return static_cast<std::size_t>(row - 1) * static_cast<std::size_t>(width) +
               static_cast<std::size_t>(column - 1);
    }
};

// Art as a writer reads it: the cells and all that goes with them from `art`,
// the SAUCE record from `sauce` in place of the art's own. A save builds the
// record beside the design's art (dated, or made for art read without one) and
// the emergency copy writes none, so that neither copies the cells. It holds
// references: it lives no longer than the write it is made for.
enum class XBinCells { AsRead, Plain };  // Plain: uncompressed, so that each cell's place is known
struct ArtView {
    // NOLINTNEXTLINE(google-explicit-constructor): art is written as it is, its record with it
    ArtView(const Art& whole) : art(whole), sauce(whole.sauce) {}
    ArtView(const Art& cells, const std::optional<Sauce>& record, XBinCells xbinCells = XBinCells::AsRead)
        : art(cells), sauce(record), compressed(xbinCells == XBinCells::AsRead && cells.compression) {}

    const Art& art;
    const std::optional<Sauce>& sauce;
    bool compressed = art.compression.has_value();  // XBin's cells written compressed
};

// Blanks in 07h.
Art blankArt(int width, int height);
// The art at another size, cut or grown with blanks in 07h at the right and the
// bottom; all that it holds besides its cells goes with it.
Art resizedArt(Art art, int width, int height);

// Cells as BIN and XBin hold them, a character byte and an attribute byte each:
// `cells` filled from the first 2 * cells.size() bytes, or appended to `out`.
void readCellPairs(std::string_view bytes, std::span<Cell> cells);
// The same from the file's bytes at `at`, a piece at a time; a piece cut short
// (the file's read failed, and says so) leaves the rest as it was.
void readCellPairsInPieces(ByteRanges& bytes, std::size_t at, std::span<Cell> cells);
void appendCellPairs(SinkBuffer& out, const std::vector<Cell>& cells);

// The bytes a file of `format` held after the art's cells, kept (when there are
// any) for a write of the art at its size, and given back for one.
void keepBytesAfterCells(Art& art, FileFormat format, std::string_view bytes);
std::string_view bytesAfterCells(const Art& art, FileFormat format);

enum class Strictness { Refuse, Lossy };  // what a reader or writer does with what it cannot hold

struct ArtRead {
    Art art;
    std::vector<Diagnostic> warnings;
    std::optional<Diagnostic> error;  // the art is not to be used when set
};

struct ArtWrite {
    std::string bytes;  // empty from a writer that handed them to a sink
    std::vector<Diagnostic> warnings;
    std::optional<Diagnostic> error;  // nothing is to be written when set
};

// By the file name's ending, in either case, the longest first (".utf8.ans"
// before ".ans"); nothing for a name the table does not know.
std::optional<FileFormat> formatFromFileName(std::string_view path);
// .asc, .nfo and .diz: ANSI that BBS programs read as plain text.
bool isPcTextFileName(std::string_view path);
// .diz: a FILE_ID.DIZ, which viewers show no wider than its text.
bool isDescriptionFileName(std::string_view path);
// The names the command line gives them: screen, text, ansi, ansi-utf8, bin, xb,
// html, png, c.
std::string_view formatName(FileFormat format);
std::optional<FileFormat> formatFromName(std::string_view name);
// Only these hold art that can be read back.
bool isReadableFormat(FileFormat format);
// "screen, text, ...", every format or the readable ones.
std::string formatList(bool readableOnly);

}  // namespace pcs
