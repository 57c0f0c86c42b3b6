#include "support/compressed_xbin.h"

namespace pcs::testing {
namespace {

constexpr int RepeatCharacterBits = 0x40;
constexpr int RepeatAttributeBits = 0x80;
constexpr int RepeatBothBits = 0xC0;
constexpr int CompressedFlag = 0x04;
constexpr int NonBlinkFlag = 0x08;

char head(int kind, std::size_t count) { return static_cast<char>(kind | static_cast<int>(count - 1)); }

std::string word(int value) { return {static_cast<char>(value & 0xFF), static_cast<char>(value >> 8 & 0xFF)}; }

}  // namespace

void XBinRuns::repeatBoth(int count, Cell cell) {
    bytes += {head(RepeatBothBits, static_cast<std::size_t>(count)), static_cast<char>(cell.character),
              static_cast<char>(cell.attribute)};
    cells.insert(cells.end(), static_cast<std::size_t>(count), cell);
}

void XBinRuns::repeatCharacter(std::uint8_t character, const std::vector<std::uint8_t>& attributes) {
    bytes += {head(RepeatCharacterBits, attributes.size()), static_cast<char>(character)};
    for (std::uint8_t attribute : attributes) {
        bytes += static_cast<char>(attribute);
        cells.push_back({character, attribute});
    }
}

void XBinRuns::repeatAttribute(std::uint8_t attribute, const std::string& characters) {
    bytes += {head(RepeatAttributeBits, characters.size()), static_cast<char>(attribute)};
    bytes += characters;
    for (char character : characters) cells.push_back({static_cast<std::uint8_t>(character), attribute});
}

void XBinRuns::plain(const std::vector<Cell>& plainCells) {
    bytes += head(0, plainCells.size());
    for (const Cell& cell : plainCells) {
        bytes += {static_cast<char>(cell.character), static_cast<char>(cell.attribute)};
        cells.push_back(cell);
    }
}

std::string compressedXBinHeader(int width, int height, int flags) {
    return std::string("XBIN\x1A", 5) + word(width) + word(height) + '\x10' + static_cast<char>(CompressedFlag | flags);
}

CompressedXBin compressedXBin(int height) {
    CompressedXBin made{.bytes = compressedXBinHeader(80, height, NonBlinkFlag), .art = blankArt(80, height)};
    made.art.iceColours = true;
    XBinRuns runs;
    for (int r = 0; r < height; ++r) {
        made.rowStarts.push_back(made.bytes.size() + runs.bytes.size());
        const auto shade = static_cast<std::uint8_t>(r);
        runs.repeatBoth(16, {static_cast<std::uint8_t>(0xB0 + r % 3), shade});
        std::vector<std::uint8_t> attributes(10);
        for (int i = 0; i < 10; ++i) attributes[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(r * 10 + i);
        runs.repeatCharacter('#', attributes);
        std::string letters;
        for (int i = 0; i < 20; ++i) letters += static_cast<char>('a' + (r + i) % 26);
        runs.repeatAttribute(0x1E, letters);
        std::vector<Cell> plainCells(14);
        for (int i = 0; i < 14; ++i)
            plainCells[static_cast<std::size_t>(i)] = {static_cast<std::uint8_t>('A' + i),
                                                       static_cast<std::uint8_t>(i * 3 + r)};
        runs.plain(plainCells);
        runs.repeatBoth(10, {' ', 0x07});  // twenty blanks as two runs
        runs.repeatBoth(10, {' ', 0x07});
    }
    made.rowStarts.push_back(made.bytes.size() + runs.bytes.size());
    made.bytes += runs.bytes;
    made.art.cells = runs.cells;
    return made;
}

}  // namespace pcs::testing
