#include "formats/xbin_compression.h"

#include <algorithm>

namespace pcs {
namespace {

// A run's first byte: what is repeated in the top two bits.
enum RunKind : std::uint8_t { NoRepeat = 0, RepeatCharacter = 1, RepeatAttribute = 2, RepeatBoth = 3 };

std::uint8_t byteAt(std::string_view bytes, std::size_t at) { return static_cast<std::uint8_t>(bytes[at]); }

enum class RunFault { None, CutShort, TooLong };

struct Run {
    std::size_t count = 0;
    RunFault fault = RunFault::None;
};

// One run from `data` at `at` into the front of `cells`, `at` moved past it.
Run decodeRun(std::string_view data, std::size_t& at, std::span<Cell> cells) {
    if (at >= data.size()) return {.fault = RunFault::CutShort};
    const std::uint8_t head = byteAt(data, at);
    const auto kind = static_cast<RunKind>(head >> 6);
    const std::size_t count = (head & 0x3Fu) + 1u;
    if (count > cells.size()) return {.count = count, .fault = RunFault::TooLong};
    const std::size_t fixedBytes = kind == NoRepeat ? 0 : kind == RepeatBoth ? 2 : 1;
    const std::size_t perCell = kind == NoRepeat ? 2 : kind == RepeatBoth ? 0 : 1;
    if (data.size() - at - 1 < fixedBytes + perCell * count) return {.fault = RunFault::CutShort};
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(data.data()) + at + 1;
    at += 1 + fixedBytes + perCell * count;
    switch (kind) {
    case NoRepeat:
        for (std::size_t i = 0; i < count; ++i) cells[i] = {bytes[2 * i], bytes[2 * i + 1]};
        break;
    case RepeatCharacter:
        for (std::size_t i = 0; i < count; ++i) cells[i] = {bytes[0], bytes[1 + i]};
        break;
    case RepeatAttribute:
        for (std::size_t i = 0; i < count; ++i) cells[i] = {bytes[1 + i], bytes[0]};
        break;
    case RepeatBoth: std::fill_n(cells.begin(), count, Cell{bytes[0], bytes[1]}); break;
    }
    return {.count = count};
}

bool sameCharacter(Cell a, Cell b) { return a.character == b.character; }
bool sameAttribute(Cell a, Cell b) { return a.attribute == b.attribute; }
bool sameCell(Cell a, Cell b) { return a == b; }

// How many cells from `from` on are the same as it by `same`, at most a run's.
template <typename Same>
std::size_t sameFrom(std::span<const Cell> row, std::size_t from, Same same) {
    const std::size_t limit = std::min(row.size(), from + LargestXBinRun);
    std::size_t end = from + 1;
    while (end < limit && same(row[end], row[from])) ++end;
    return end - from;
}

// Fewer bytes than plain cells from here: two cells alike, or three of one character or attribute.
bool runWorthAt(std::span<const Cell> row, std::size_t at) {
    if (at + 1 < row.size() && row[at + 1] == row[at]) return true;
    if (at + 2 >= row.size()) return false;
    return (sameCharacter(row[at], row[at + 1]) && sameCharacter(row[at], row[at + 2])) ||
           (sameAttribute(row[at], row[at + 1]) && sameAttribute(row[at], row[at + 2]));
}

void appendRun(std::string& out, RunKind kind, std::span<const Cell> cells) {
    out += static_cast<char>((kind << 6) | (cells.size() - 1));
    if (kind == RepeatCharacter || kind == RepeatBoth) out += static_cast<char>(cells[0].character);
    if (kind == RepeatAttribute || kind == RepeatBoth) out += static_cast<char>(cells[0].attribute);
    if (kind == RepeatBoth) return;
    for (const Cell& cell : cells) {
        if (kind != RepeatCharacter) out += static_cast<char>(cell.character);
        if (kind != RepeatAttribute) out += static_cast<char>(cell.attribute);
    }
}

}  // namespace

XBinCellsRead decompressXBinCells(std::string_view data, int width, std::vector<Cell>& cells) {
    XBinCellsRead read;
    const auto rowSize = static_cast<std::size_t>(width);
    std::size_t filled = 0;
    while (filled < cells.size()) {
        const std::span<Cell> rest = std::span(cells).subspan(filled);
        const Run run = decodeRun(data, read.used, rest);
        if (run.fault == RunFault::CutShort)
            return {.problem = "the compressed cells end after " + std::to_string(filled) + " of " +
                               std::to_string(cells.size())};
        if (run.fault == RunFault::TooLong)
            return {.problem = "a compressed run of " + std::to_string(run.count) + " cells goes past the last cell"};
        if (filled % rowSize + run.count > rowSize) read.withinRows = false;
        filled += run.count;
    }
    return read;
}

bool decompressXBinRow(std::string_view data, std::size_t& at, std::span<Cell> row) {
    for (std::size_t filled = 0; filled < row.size();) {
        const Run run = decodeRun(data, at, row.subspan(filled));
        if (run.fault != RunFault::None) return false;
        filled += run.count;
    }
    return true;
}

void compressXBinRow(std::span<const Cell> row, std::string& out) {
    for (std::size_t at = 0; at < row.size();) {
        const std::size_t both = sameFrom(row, at, sameCell);
        const std::size_t characters = sameFrom(row, at, sameCharacter);
        const std::size_t attributes = sameFrom(row, at, sameAttribute);
        std::size_t count = 0;
        RunKind kind = NoRepeat;
        if (both >= 2) {
            kind = RepeatBoth;
            count = both;
        } else if (std::max(characters, attributes) >= 3) {
            kind = characters >= attributes ? RepeatCharacter : RepeatAttribute;
            count = std::max(characters, attributes);
        } else {
            const std::size_t limit = std::min(row.size(), at + LargestXBinRun);
            count = 1;
            while (at + count < limit && !runWorthAt(row, at + count)) ++count;
        }
        appendRun(out, kind, row.subspan(at, count));
        at += count;
    }
}

void compressXBinCells(const Art& art, SinkBuffer& out) {
    const CompressedCells* kept = art.compression && art.compression->width == art.width &&
                                          art.compression->height == art.height && !art.compression->rows.empty()
                                      ? &*art.compression
                                      : nullptr;
    const auto width = static_cast<std::size_t>(art.width);
    std::vector<Cell> decoded(kept ? width : 0);
    std::string compressed;
    std::size_t at = 0;
    for (std::size_t row = 0; row < static_cast<std::size_t>(art.height) && out.error() == 0; ++row) {
        const std::span<const Cell> cells = std::span(art.cells).subspan(row * width, width);
        if (kept) {
            const std::size_t start = at;
            if (!decompressXBinRow(kept->rows, at, decoded)) {
                kept = nullptr;  // not what a read keeps: every later row anew
            } else if (std::ranges::equal(decoded, cells)) {
                out += std::string_view(kept->rows).substr(start, at - start);
                continue;
            }
        }
        compressed.clear();
        compressXBinRow(cells, compressed);
        out += compressed;
    }
}

}  // namespace pcs
