/*
 * Parses a FIGlet or TOIlet font into a LetterFont whose glyphs are indexed by code page 437 byte.
 * The header line gives the hardblank, the height, the layout and how many comment lines to skip;
 * after those come the required characters in fixed order, then glyphs that each follow a line
 * with their code. A Reader holds the position in the lines and moves on with each glyph, so
 * glyphs must be read in file order, even those keepGlyph then drops. A bad header, missing lines
 * or too many cells end the load with an error that names the file.
 */
#include "formats/figlet_font.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdlib>
#include <optional>
#include <vector>

#include "platform/cp437.h"
#include "platform/near_glyphs.h"
#include "platform/utf8.h"

namespace pcs {
namespace {

// Bounds on what a font may ask for: far above any font drawn, far below what
// would let a hostile header take the memory.
constexpr int TallestFont = 256;
// Longer rows are cut to this width, not refused.
constexpr int WidestGlyph = 1000;
// Rows are padded to the widest: a few long rows in a tall font would
// otherwise make a small file take gigabytes.
constexpr std::size_t MostCells = std::size_t{4} << 20;
// In the order a font stores them, directly after '~'.
constexpr std::array<char32_t, 7> GermanCharacters = {0xC4, 0xD6, 0xDC, 0xE4, 0xF6, 0xFC, 0xDF};
constexpr int RequiredCount = 95 + static_cast<int>(GermanCharacters.size());

// Without UTF-8 each byte is its own code point, which is what Latin-1 means.
std::u32string decodeLine(std::string_view line, bool utf8) {
    std::u32string decoded;
    while (!line.empty()) {
        if (!utf8) {
            decoded += static_cast<char32_t>(static_cast<std::uint8_t>(line.front()));
            line.remove_prefix(1);
            continue;
        }
        Utf8Sequence sequence = decodeUtf8(line);
        decoded += sequence.codePoint;
        // At least one byte is taken each time, so the loop ends whatever length the decoder
        // reports.
        line.remove_prefix(std::max<std::size_t>(sequence.length, 1));
    }
    return decoded;
}

// The lines are views into `text`, which must outlive them. A newline at the very end adds no
// empty line: "a\nb\n" gives two.
std::vector<std::string_view> splitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

// Trailing blanks, then every copy of the last character (the end mark), as
// figlet takes them off.
std::u32string withoutEndMarks(std::u32string line) {
    while (!line.empty() && (line.back() == ' ' || (line.back() >= '\t' && line.back() <= '\r'))) line.pop_back();
    if (line.empty()) return line;
    // The mark is whatever character ends the line, so no fixed one is assumed: "ab@" and "ab@@"
    // both give "ab".
    char32_t endMark = line.back();
    while (!line.empty() && line.back() == endMark) line.pop_back();
    return line;
}

// Whitespace-separated integers, as C's strtol reads them (0x hex, 0 octal).
std::vector<long> integers(std::string_view text, std::size_t most) {
    std::vector<long> numbers;
    // strtol needs a terminating zero, which a string_view does not promise.
    std::string copy(text);
    const char* at = copy.c_str();
    while (numbers.size() < most) {
        char* end = nullptr;
        long value = std::strtol(at, &end, 10);
        // Nothing was converted: the text is at its end or at something that is no number. The
        // caller gets fewer than `most` and has to check the count.
        if (end == at) break;
        numbers.push_back(value);
        at = end;
    }
    return numbers;
}

// Base 0 lets a tag be decimal, hexadecimal or octal: "161", "0xA1" and "0241" all give 161. Text
// after the number, such as a character's name, is ignored.
std::optional<long> codeTag(std::string_view line) {
    std::string copy(line);
    char* end = nullptr;
    long value = std::strtol(copy.c_str(), &end, 0);
    if (end == copy.c_str()) return std::nullopt;
    return value;
}

// `next` is the line to be read next and never passes lines.size(). `losesGlyphs` stays set once
// any glyph read had a sub-character that was replaced by '?'.
struct Reader {
    std::vector<std::string_view> lines;
    std::size_t next = 0;
    bool utf8 = true;
    char32_t hardblank = '$';
    int height = 0;
    bool losesGlyphs = false;

    // Must be asked before each readGlyph, which takes `height` lines without checking that they
    // are there.
    bool hasGlyphLeft() const { return lines.size() - next >= static_cast<std::size_t>(height); }

    Glyph readGlyph() {
        std::vector<std::u32string> rows;
        std::size_t width = 0;
        for (int row = 0; row < height; ++row) {
            rows.push_back(withoutEndMarks(decodeLine(lines[next++], utf8)));
            width = std::max(width, rows.back().size());
        }
        Glyph glyph;
        // The widest row sets the width, up to the limit; each row is then padded with blanks or
        // cut to it, so cells, marks and subCharacters all hold width * height entries.
        glyph.width = static_cast<int>(std::min<std::size_t>(width, WidestGlyph));
        glyph.height = height;
        for (std::u32string& row : rows) {
            row.resize(static_cast<std::size_t>(glyph.width), ' ');
            for (char32_t sub : row) {
                glyph.subCharacters.push_back(sub);
                // The hardblank is tested before the blank and shows as one, but keeps its own
                // mark so that it can be told from a transparent cell.
                if (sub == hardblank) {
                    glyph.cells.push_back({' ', 0x07});
                    glyph.marks.push_back(GlyphMark::Hardblank);
                } else if (sub == ' ') {
                    glyph.cells.push_back({' ', 0x07});
                    glyph.marks.push_back(GlyphMark::Transparent);
                } else {
                    // Control codes are given no glyph and become '?', as does any character
                    // without an exact or near one. The original stays in subCharacters.
                    std::optional<std::uint8_t> byte = sub < 0x20 ? std::nullopt : cp437GlyphOrNear(sub);
                    if (!byte) losesGlyphs = true;
                    glyph.cells.push_back({byte.value_or('?'), 0x07});
                    glyph.marks.push_back(GlyphMark::Drawn);
                }
            }
        }
        return glyph;
    }
};

// False when the font's glyphs would hold more than MostCells.
bool keepGlyph(LetterFont& font, long code, Glyph glyph, std::size_t& cells) {
    std::optional<std::uint8_t> byte;
    if (code == 0) byte = 0;
    else if (code >= 0x20 && code <= 0x10FFFF && code != 0x7F) byte = cp437FromCodePoint(static_cast<char32_t>(code));
    // A character with no byte in code page 437 is dropped without error, and its cells are not
    // counted.
    if (!byte) return true;
    auto& slot = font.glyphs[*byte];
    if (slot) return true;  // the first of several characters with one glyph
    // Only glyphs that are kept count, and the total runs over the whole font.
    cells += glyph.cells.size();
    slot = std::move(glyph);
    return cells <= MostCells;
}

}  // namespace

bool isFigletFile(std::string_view bytes) { return bytes.substr(0, 5) == "flf2a" || bytes.substr(0, 5) == "tlf2a"; }

FontLoad readFigletFont(std::string_view bytes, const std::string& fileName, const std::string& name) {
    auto refuse = [&](const std::string& why) { return FontLoad{.error = fileName + ": " + why}; };
    if (!isFigletFile(bytes)) return refuse("not a FIGlet or TOIlet font");
    Reader reader{.lines = splitLines(bytes), .utf8 = isValidUtf8(bytes)};
    // Decoded first, so that a hardblank of several UTF-8 bytes still counts as the one character
    // at index 5.
    std::u32string header = decodeLine(reader.lines.front(), reader.utf8);
    if (header.size() < 6) return refuse("its header has no hardblank");
    reader.hardblank = header[5];
    // The numbers start at the first blank. "flf2a$ 6 5 16 15 11" gives height 6, baseline 5,
    // length 16, old layout 15 and 11 comment lines, so the first glyph starts at index 12.
    // Without a blank the list is empty and refused below.
    std::vector<long> numbers = integers(
        reader.lines.front().substr(reader.lines.front().find(' ') == std::string_view::npos
                                        ? reader.lines.front().size()
                                        : reader.lines.front().find(' ')),
        7);
    if (numbers.size() < 5) return refuse("its header lacks the height, baseline, length, layout or comment count");
    if (numbers[0] < 1 || numbers[0] > TallestFont)
        return refuse("a height of " + std::to_string(numbers[0]) + " (1 to 256 are drawn)");
    // Keeps `next` within the lines, which hasGlyphLeft relies on for its unsigned subtraction.
    if (numbers[4] < 0 || static_cast<std::size_t>(numbers[4]) >= reader.lines.size())
        return refuse(std::to_string(numbers[4]) + " comment lines, more than the file holds");
    reader.height = static_cast<int>(numbers[0]);
    reader.next = 1 + static_cast<std::size_t>(numbers[4]);

    LetterFont font;
    font.name = name;
    font.fileName = fileName;
    font.kind = FontKind::Figlet;
    font.height = reader.height;
    FigletLayout layout{.hardblank = reader.hardblank, .baseline = static_cast<int>(numbers[1])};
    long oldLayout = numbers[3];
    layout.printDirection = numbers.size() > 5 && numbers[5] == 1 ? 1 : 0;
    // The seventh number wins when present. Otherwise the old layout is translated: 0 becomes 64,
    // and 15 becomes 15 | 128 = 143; a negative one leaves the field at its default.
    if (numbers.size() > 6) layout.fullLayout = static_cast<int>(numbers[6] & 0xFF);
    else if (oldLayout == 0) layout.fullLayout = 64;
    else if (oldLayout > 0) layout.fullLayout = static_cast<int>((oldLayout & 31) | 128);
    font.figlet = layout;

    std::size_t cells = 0;
    const std::string tooLarge = "its glyphs, padded to their widest rows, hold more than 4 M cells";
    for (int index = 0; index < RequiredCount; ++index) {
        if (!reader.hasGlyphLeft()) {
            if (index >= 95) break;  // fonts without the German characters are common enough
            return refuse("ends before its character " + std::to_string(32 + index) + "; " + std::to_string(index) +
                          " of the 95 characters ' ' to '~' are there");
        }
        long code = index < 95 ? 32 + index : static_cast<long>(GermanCharacters[static_cast<std::size_t>(index - 95)]);
        if (!keepGlyph(font, code, reader.readGlyph(), cells)) return refuse(tooLarge);
    }
    // Each round takes a tag line and then `height` lines of glyph, so a tag is only looked for
    // where a glyph has ended.
    while (reader.next < reader.lines.size()) {
        std::optional<long> code = codeTag(reader.lines[reader.next]);
        if (!code) {
            if (reader.lines[reader.next].find_first_not_of(" \t") == std::string_view::npos) {
                ++reader.next;  // blank lines at the end
                continue;
            }
            return refuse("line " + std::to_string(reader.next + 1) + " should name a character's code");
        }
        ++reader.next;
        if (!reader.hasGlyphLeft()) return refuse("ends inside the glyph of character " + std::to_string(*code));
        if (!keepGlyph(font, *code, reader.readGlyph(), cells)) return refuse(tooLarge);
    }
    font.losesGlyphs = reader.losesGlyphs;
    return {.font = std::move(font)};
}

}  // namespace pcs
