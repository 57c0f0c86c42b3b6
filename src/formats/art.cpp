#include "formats/art.h"

#include <algorithm>
#include <cctype>

namespace pcs {

Art blankArt(int width, int height) {
    Art art;
    art.width = width;
    art.height = height;
    art.cells.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), Cell{});
    return art;
}

Art resizedArt(Art art, int width, int height) {
    if (art.width == width && art.height == height) return art;
    std::vector<Cell> cells(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), Cell{});
    for (int r = 1; r <= std::min(art.height, height); ++r) {
        const auto from = art.cells.begin() + static_cast<std::ptrdiff_t>(r - 1) * art.width;
        std::copy_n(from, std::min(art.width, width), cells.begin() + static_cast<std::ptrdiff_t>(r - 1) * width);
    }
    art.cells = std::move(cells);
    art.width = width;
    art.height = height;
    return art;  // kept compressed rows are given back only at the size they were read at
}

void readCellPairs(std::string_view bytes, std::span<Cell> cells) {
    for (std::size_t i = 0; i < cells.size(); ++i)
        cells[i] = {static_cast<std::uint8_t>(bytes[2 * i]), static_cast<std::uint8_t>(bytes[2 * i + 1])};
}

void readCellPairsInPieces(ByteRanges& bytes, std::size_t at, std::span<Cell> cells) {
    constexpr std::size_t PieceCells = std::size_t{32} * 1024;
    for (std::size_t first = 0; first < cells.size(); first += PieceCells) {
        std::size_t count = std::min(PieceCells, cells.size() - first);
        std::string_view piece = bytes.piece(at + 2 * first, 2 * count);
        if (piece.size() != 2 * count) return;
        readCellPairs(piece, cells.subspan(first, count));
    }
}

void appendCellPairs(SinkBuffer& out, const std::vector<Cell>& cells) {
    constexpr std::size_t SliceCells = 4096;  // a slice at a time: not a call a byte
    std::string slice;
    for (std::size_t start = 0; start < cells.size() && out.error() == 0; start += SliceCells) {
        slice.clear();
        for (std::size_t i = start; i < std::min(cells.size(), start + SliceCells); ++i) {
            slice += static_cast<char>(cells[i].character);
            slice += static_cast<char>(cells[i].attribute);
        }
        out += slice;
    }
}

void keepBytesAfterCells(Art& art, FileFormat format, std::string_view bytes) {
    if (bytes.empty()) return;
    art.afterCells = BytesAfterCells{.format = format,
                                     .width = art.width,
                                     .height = art.height,
                                     .bytes = std::string(bytes)};
}

std::string_view bytesAfterCells(const Art& art, FileFormat format) {
    const std::optional<BytesAfterCells>& after = art.afterCells;
    if (!after || after->format != format || after->width != art.width || after->height != art.height) return {};
    return after->bytes;
}

namespace {

struct FormatEntry {
    FileFormat format;
    std::string_view name;
    bool readable;
};

constexpr std::array Formats{
    FormatEntry{FileFormat::Screen, "screen", true}, FormatEntry{FileFormat::Text, "text", true},
    FormatEntry{FileFormat::Ansi, "ansi", true},     FormatEntry{FileFormat::AnsiUtf8, "ansi-utf8", true},
    FormatEntry{FileFormat::Bin, "bin", true},       FormatEntry{FileFormat::XBin, "xb", true},
    FormatEntry{FileFormat::Html, "html", false},    FormatEntry{FileFormat::Png, "png", false},
    FormatEntry{FileFormat::C, "c", false},
};

const FormatEntry& entryOf(FileFormat format) {
    for (const FormatEntry& entry : Formats)
        if (entry.format == format) return entry;
    return Formats[0];
}

struct Ending {
    std::string_view suffix;
    FileFormat format;
    bool pcText = false;  // plain text to the programs that read it, whatever it holds
};

// Longest first, so that ".utf8.ans" is found before ".ans".
constexpr std::array Endings{
    Ending{".utf8.ans", FileFormat::AnsiUtf8},
    Ending{".html", FileFormat::Html},
    Ending{".ans", FileFormat::Ansi},
    Ending{".bin", FileFormat::Bin},
    Ending{".htm", FileFormat::Html},
    Ending{".png", FileFormat::Png},
    Ending{".scr", FileFormat::Screen},
    Ending{".txt", FileFormat::Text},
    // PC text as art viewers read it: ANSI that may have no colours.
    Ending{".asc", FileFormat::Ansi, true},
    Ending{".nfo", FileFormat::Ansi, true},
    Ending{".diz", FileFormat::Ansi, true},
    Ending{".xb", FileFormat::XBin},
    Ending{".h", FileFormat::C},
};

bool endsWithIgnoringCase(std::string_view text, std::string_view suffix) {
    if (text.size() < suffix.size()) return false;
    return std::equal(suffix.begin(), suffix.end(), text.end() - static_cast<std::ptrdiff_t>(suffix.size()),
                      [](char lower, char given) { return std::tolower(static_cast<unsigned char>(given)) == lower; });
}

const Ending* endingOf(std::string_view path) {
    const auto slash = path.find_last_of('/');
    const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    for (const Ending& ending : Endings) {
        // A name that is only the ending (".ans") has no extension.
        if (name.size() > ending.suffix.size() && endsWithIgnoringCase(name, ending.suffix)) return &ending;
    }
    return nullptr;
}

}  // namespace

std::optional<FileFormat> formatFromFileName(std::string_view path) {
    const Ending* ending = endingOf(path);
    if (!ending) return std::nullopt;
    return ending->format;
}

bool isDescriptionFileName(std::string_view path) {
    const Ending* ending = endingOf(path);
    return ending && ending->suffix == ".diz";
}

bool isPcTextFileName(std::string_view path) {
    const Ending* ending = endingOf(path);
    return ending && ending->pcText;
}

std::string_view formatName(FileFormat format) { return entryOf(format).name; }

std::optional<FileFormat> formatFromName(std::string_view name) {
    for (const FormatEntry& entry : Formats)
        if (entry.name == name) return entry.format;
    return std::nullopt;
}

bool isReadableFormat(FileFormat format) { return entryOf(format).readable; }

std::string formatList(bool readableOnly) {
    std::string list;
    for (const FormatEntry& entry : Formats) {
        if (readableOnly && !entry.readable) continue;
        if (!list.empty()) list += ", ";
        list += entry.name;
    }
    return list;
}

}  // namespace pcs
