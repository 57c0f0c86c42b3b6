/*
 * Decodes a TheDraw collection into letter fonts, checking sizes and offsets against the bytes as
 * it goes. readTdfFonts walks the file from one font to the next, decodeFont reads a header and
 * its table of glyph offsets, and decodeGlyph turns one record into a grid of cells and marks.
 * Each level hands back either a result or an error text, to which its caller adds the place: the
 * glyph, the font, then the file. A font's `next` tells the walk where to go on, so fonts are read
 * in file order.
 */
#include "formats/tdf_font.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "formats/little_endian.h"

namespace pcs {
namespace {

// The length is spelled out because the zero byte would otherwise cut the string to two bytes.
constexpr std::string_view FontSentinel("\x55\xAA\x00\xFF", 4);
// 25 bytes of fields, then 94 two-byte glyph offsets: 25 + 188 = 213.
constexpr std::size_t FontHeaderSize = 213;
constexpr int GlyphCount = 94;  // '!' to '~'
constexpr std::uint8_t FirstGlyph = '!';
// TheDraw draws at most 30 x 12 with descender lines below; a glyph past
// these is damaged, not a font.
constexpr int WidestGlyph = 30;
constexpr int TallestGlyph = 12;
constexpr int MostLines = 2 * TallestGlyph;
constexpr std::uint8_t GlyphEnd = 0x00;
constexpr std::uint8_t LineEnd = 0x0D;
constexpr std::uint8_t DescenderMark = '&';
constexpr std::uint8_t HardBlank = 0xFF;     // block and colour: an opaque blank
constexpr std::uint8_t OutlineFiller = '@';  // outline: transparent before the letter

struct GlyphCellRead {
    Cell cell;
    GlyphMark mark = GlyphMark::Drawn;
};

std::string characterName(int character) { return "'" + std::string(1, static_cast<char>(character)) + "'"; }

// Without a glyph, `error` says why. `bodyHeight` is the height the record states; the glyph's own
// height counts its lines, descenders included, and can differ.
struct GlyphDecode {
    std::optional<Glyph> glyph;
    int bodyHeight = 0;
    std::string error;
};

// The attribute counts for colour fonts only; the other kinds get 07h. A Drawn blank covers what
// lies under it, a Transparent one does not, which is why the two fillers are kept apart.
GlyphCellRead cellOf(FontKind kind, std::uint8_t character, std::uint8_t attribute) {
    if (kind == FontKind::Outline && character == OutlineFiller) return {{' ', 0x07}, GlyphMark::Transparent};
    if (kind != FontKind::Outline && character == HardBlank) character = ' ';
    return {{character, kind == FontKind::Colour ? attribute : std::uint8_t{0x07}}, GlyphMark::Drawn};
}

// The lines of a glyph record up to its end (or the block's, which some
// writers leave unterminated); a line ended by '&' hangs below the body.
GlyphDecode decodeGlyph(std::string_view block, std::size_t start, FontKind kind) {
    // The record opens with a width and a height byte, and both must lie inside the block.
    if (start + 2 > block.size()) return {.error = "its record runs past the font's data"};
    int width = static_cast<std::uint8_t>(block[start]);
    int bodyHeight = static_cast<std::uint8_t>(block[start + 1]);
    if (width < 1 || width > WidestGlyph)
        return {.error = "a width of " + std::to_string(width) + " (1 to 30 are drawn)"};
    if (bodyHeight < 1 || bodyHeight > TallestGlyph)
        return {.error = "a height of " + std::to_string(bodyHeight) + " (1 to 12 are drawn)"};
    std::vector<std::vector<GlyphCellRead>> lines;
    std::vector<GlyphCellRead> line;
    auto finishLine = [&] {
        // An '&' at the end of a line is a mark, not a column: "AB&" gives two cells, while "A&B"
        // gives three with a transparent one in the middle.
        if (!line.empty() && line.back().mark == GlyphMark::Transparent && line.back().cell.character == DescenderMark)
            line.pop_back();
        lines.push_back(std::move(line));
        // A moved-from vector has no promised contents, so it is emptied before the next line uses
        // it.
        line.clear();
    };
    std::size_t at = start + 2;
    bool ended = false;
    while (at < block.size() && !ended) {
        auto byte = static_cast<std::uint8_t>(block[at]);
        if (byte == GlyphEnd) {
            // After a line end there is nothing pending, and finishing again would add an empty
            // line.
            if (!line.empty()) finishLine();
            ended = true;
        } else if (byte == LineEnd) {
            finishLine();
            ++at;
        } else if (byte == DescenderMark) {
            line.push_back({{DescenderMark, 0x07}, GlyphMark::Transparent});  // a column left as it is
            ++at;
        } else if (kind == FontKind::Colour) {
            // A colour cell is two bytes, consumed together, so an attribute of 00h or 0Dh is
            // never mistaken for the glyph's or the line's end. The control bytes tested above
            // carry no attribute.
            if (at + 1 >= block.size()) return {.error = "its last cell has no colour"};
            line.push_back(cellOf(kind, byte, static_cast<std::uint8_t>(block[at + 1])));
            at += 2;
        } else {
            line.push_back(cellOf(kind, byte, 0x07));
            ++at;
        }
        if (line.size() > WidestGlyph) return {.error = "a line wider than 30 cells"};
        if (lines.size() > MostLines) return {.error = "more than 24 lines"};
    }
    // Keeps the last line of a record that the block's end cuts off. Empty lines at the bottom are
    // then dropped, while those between others stay as transparent rows.
    if (!ended && !line.empty()) finishLine();
    while (!lines.empty() && lines.back().empty()) lines.pop_back();

    Glyph glyph;
    glyph.width = width;
    // The stated width is a minimum: a longer line widens the glyph, so the cells below fit their
    // row.
    for (const auto& each : lines) glyph.width = std::max(glyph.width, static_cast<int>(each.size()));
    glyph.height = static_cast<int>(lines.size());
    auto cells = static_cast<std::size_t>(glyph.width * glyph.height);
    // Filled with transparent blanks first, so lines shorter than the width leave what is under
    // them visible on the right.
    glyph.cells.assign(cells, Cell{' ', 0x07});
    glyph.marks.assign(cells, GlyphMark::Transparent);
    for (std::size_t row = 0; row < lines.size(); ++row)
        for (std::size_t column = 0; column < lines[row].size(); ++column) {
            // Cells lie row after row: in a glyph 5 wide, row 2 and column 3 (from 0) are at 2 * 5
            // + 3 = 13.
            std::size_t index = row * static_cast<std::size_t>(glyph.width) + column;
            glyph.cells[index] = lines[row][column].cell;
            glyph.marks[index] = lines[row][column].mark;
        }
    return {.glyph = std::move(glyph), .bodyHeight = bodyHeight};
}

struct FontDecode {
    std::optional<LetterFont> font;
    std::size_t next = 0;
    std::string error;
};

// `at` must not lie past the end of `bytes`, or substr throws. `index` counts from 0, the messages
// from 1.
FontDecode decodeFont(std::string_view bytes, std::size_t at, const std::string& fileName, int index) {
    std::string where = "font " + std::to_string(index + 1);
    if (bytes.substr(at, FontSentinel.size()) != FontSentinel)
        return {.error = where + " does not begin with a font header"};
    // From here on the fixed header offsets, the glyph table among them, are known to be inside
    // the file.
    if (bytes.size() - at < FontHeaderSize) return {.error = where + ": its header is cut short"};
    LetterFont font;
    font.fileName = fileName;
    font.index = index;
    // The length byte is capped at the 12 bytes the name field has; zeros among them are skipped.
    std::size_t nameLength = std::min<std::size_t>(static_cast<std::uint8_t>(bytes[at + 4]), 12);
    for (char byte : bytes.substr(at + 5, nameLength))
        if (byte != '\0') font.name += byte;
    switch (static_cast<std::uint8_t>(bytes[at + 21])) {
    case 0: font.kind = FontKind::Outline; break;
    case 1: font.kind = FontKind::Block; break;
    case 2: font.kind = FontKind::Colour; break;
    default:
        return {.error = where + ": a font type of " + std::to_string(static_cast<std::uint8_t>(bytes[at + 21])) +
                         " (0 outline, 1 block, 2 colour)"};
    }
    // The byte as the columns put after each letter, as tdfiglet draws it.
    font.spacing = std::min<int>(static_cast<std::uint8_t>(bytes[at + 22]), 40);
    std::size_t blockSize = littleEndian(bytes, at + 23, 2);
    std::size_t data = at + FontHeaderSize;
    if (bytes.size() - data < blockSize)
        return {.error = where + ": its data is " + std::to_string(blockSize) + " bytes, the file holds " +
                         std::to_string(bytes.size() - data)};
    // Glyphs are decoded from this view alone, so an unterminated one stops at its own font's end
    // instead of running into the next.
    std::string_view block = bytes.substr(data, blockSize);
    std::vector<std::pair<std::size_t, std::size_t>> decoded;  // offset, glyph: shared records decoded once
    for (int glyphIndex = 0; glyphIndex < GlyphCount; ++glyphIndex) {
        // Two bytes per character: 'A' is 32 places after '!', so its offset is at 25 + 64 = 89 in
        // the header.
        std::size_t offset = littleEndian(bytes, at + 25 + static_cast<std::size_t>(glyphIndex) * 2, 2);
        // FFFFh means the font has no such letter. It has to be tested before the range check,
        // which would refuse it: a two-byte block size is never above 65535.
        if (offset == 0xFFFF) continue;
        int character = FirstGlyph + glyphIndex;
        if (offset >= blockSize)
            return {.error = where + ": the glyph of " + characterName(character) + " is at " + std::to_string(offset) +
                             ", past the font's " + std::to_string(blockSize) + " bytes"};
        auto shared = std::find_if(decoded.begin(), decoded.end(),
                                   [&](const auto& pair) { return pair.first == offset; });
        if (shared != decoded.end()) {
            // Both indexes are character codes, not table positions. The height needs no update,
            // as the first use of the record counted it.
            font.glyphs[static_cast<std::size_t>(character)] = font.glyphs[shared->second];
            continue;
        }
        GlyphDecode glyph = decodeGlyph(block, offset, font.kind);
        if (!glyph.glyph)
            return {.error = where + ": the glyph of " + characterName(character) + " has " + glyph.error};
        // The tallest stated body, so lines hanging below it do not make the font higher.
        font.height = std::max(font.height, glyph.bodyHeight);
        font.glyphs[static_cast<std::size_t>(character)] = std::move(glyph.glyph);
        decoded.emplace_back(offset, static_cast<std::size_t>(character));
    }
    return {.font = std::move(font), .next = data + blockSize};
}

}  // namespace

// substr shortens its count at the end, so a file smaller than the signature compares unequal.
bool isTdfFile(std::string_view bytes) { return bytes.substr(0, TdfSignature.size()) == TdfSignature; }

TdfRead readTdfFonts(std::string_view bytes, const std::string& fileName) {
    if (!isTdfFile(bytes)) return {.error = fileName + ": not a TheDraw font file"};
    TdfRead read;
    std::size_t at = TdfSignature.size();
    while (at < bytes.size()) {
        auto byte = static_cast<std::uint8_t>(bytes[at]);
        if (byte == 0x1A) break;  // SAUCE follows
        if (byte == 0x00) {
            // A zero byte has two meanings, told apart by whether a font header follows it.
            if (bytes.substr(at + 1, FontSentinel.size()) != FontSentinel) break;  // the font list's end
            ++at;  // a separator some writers put between fonts
        }
        FontDecode font = decodeFont(bytes, at, fileName, static_cast<int>(read.fonts.size()));
        if (!font.font) return {.error = fileName + ": " + font.error};
        read.fonts.push_back(std::move(*font.font));
        // At least a whole header further on and never past the end of the file, so the walk moves
        // forward and ends.
        at = font.next;
    }
    if (read.fonts.empty()) return {.error = fileName + ": holds no font"};
    return read;
}

}  // namespace pcs
