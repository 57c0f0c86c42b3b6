#include "formats/ansi_reader.h"

#include <algorithm>
#include <set>
#include <string>

#include "formats/ansi_parameters.h"
#include "formats/ansi_pen.h"
#include "formats/hex_byte.h"
#include "formats/sauce.h"
#include "platform/cp437.h"
#include "platform/near_glyphs.h"
#include "platform/utf8.h"

namespace pcs {
namespace {

constexpr int TabWidth = 8;
constexpr char Escape = '\x1B';
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// ECMA-48's byte classes of a control sequence after ESC [.
bool isParameterByte(char byte) { return byte >= 0x30 && byte <= 0x3F; }
bool isIntermediateByte(char byte) { return byte >= 0x20 && byte <= 0x2F; }
bool isFinalByte(char byte) { return byte >= 0x40 && byte <= 0x7E; }
bool isPlainParameterText(std::string_view text) {
    return text.find_first_not_of("0123456789;:") == std::string_view::npos;
}

// The parameters of a sequence for a message: a long run is cut.
std::string shortened(std::string_view parameters) {
    constexpr std::size_t Longest = 24;
    if (parameters.size() <= Longest) return std::string(parameters);
    return std::string(parameters.substr(0, Longest)) + "...";
}

// Valid UTF-8 with a character beyond ASCII that code page 437 has a glyph for,
// or one near it.
// Code page 437 art can be valid UTF-8 by chance (█▓ is DB B2, U+06F2), but its
// characters are then ones no art is drawn with.
bool isUtf8WithAPcCharacter(std::string_view text) {
    bool pcCharacter = false;
    while (!text.empty()) {
        Utf8Sequence sequence = decodeUtf8(text);
        if (sequence.status != Utf8Status::Valid) return false;
        if (!pcCharacter && sequence.codePoint >= 0x80) pcCharacter = cp437GlyphOrNear(sequence.codePoint).has_value();
        text.remove_prefix(sequence.length);
    }
    return pcCharacter;
}

std::string codePointName(char32_t codePoint) {
    std::string digits = "0000";
    for (char32_t rest = codePoint; rest > 0xFFFF; rest >>= 4) digits += '0';
    for (std::size_t i = digits.size(); i-- > 0; codePoint >>= 4) digits[i] = "0123456789ABCDEF"[codePoint & 0xF];
    return "U+" + digits;
}

// How a page is read, from the options and the SAUCE record.
struct PageRules {
    int width;        // where a row wraps
    bool iceColours;  // bit 7 is a bright background
    bool detectIce;   // ... when the art sets one: iceColours is then decided by the art
    bool utf8;        // the text is UTF-8
    bool narrow;      // as wide as the widest row
    int emptyWidth;   // ... and this wide when nothing is written
    bool grows;       // ... and kept no wider than that while read
    bool terminal;    // AnsiLayout::Terminal
    bool cutsRows;    // rows past the largest art are cut, not refused
};

// The characters read as another glyph than their own, for one warning.
struct Replacements {
    int nearest = 0;  // as the glyph that looks most like them
    int unknown = 0;  // as '?': nothing looks like them, or not UTF-8
    FormatError first;

    std::optional<FormatError> warning() const {
        int total = nearest + unknown;
        if (total == 0) return std::nullopt;
        FormatError said = first;
        said.message = std::to_string(total) + (total == 1 ? " character" : " characters") +
                       " without a code page 437 glyph read as ";
        if (unknown == 0) said.message += "the nearest glyph";
        else if (nearest == 0) said.message += "?";
        else
            said.message += "the nearest glyph (" + std::to_string(nearest) + ") or ? (" + std::to_string(unknown) +
                            ")";
        said.message += "; the first " + first.message;
        return said;
    }
};

class AnsiPage {
public:
    AnsiPage(const PageRules& rules, bool strict)
        : rules_(rules), width_(rules.width), strict_(strict), pen_(rules.iceColours || rules.detectIce) {
        read_.art.width = rules.grows ? rules.emptyWidth : width_;  // the cells kept a row
        read_.art.height = 0;
        read_.art.cells.clear();
        read_.art.iceColours = rules.iceColours;
    }

    // Room for the rows SAUCE says the art has, so that the cells need not grow
    // by doubling and be copied; a wrong count costs only that copy.
    void reserveRows(int rows) {
        read_.art.cells.reserve(static_cast<std::size_t>(read_.art.width) * static_cast<std::size_t>(rows));
        written_.reserve(static_cast<std::size_t>(rows));
    }

    ArtRead read(std::string_view bytes) {
        bytes_ = bytes;
        for (std::size_t at = 0; at < bytes.size() && !read_.error;) at = take(at);
        Art& art = read_.art;
        if (rules_.narrow) {
            int width = widest_ > 0 ? widest_ : rules_.emptyWidth;
            if (width < art.width) narrowTo(width);
        }
        if (rowsEnded_ > art.height) setHeight(rowsEnded_);
        if (art.height == 0) setHeight(1);  // nothing written: one blank row
        if (rules_.detectIce) art.iceColours = pen_.hasSetBrightBackground();
        if (std::optional<FormatError> replaced = replacements_.warning()) read_.warnings.push_back(*replaced);
        art.cells.shrink_to_fit();  // the rows grew by doubling: the art is kept a while
        return std::move(read_);
    }

private:
    // The next character or sequence at `at`; returns where the one after starts.
    std::size_t take(std::size_t at) {
        if (!rules_.terminal) wrapFullRow();  // a viewer wraps before whatever comes
        char byte = bytes_[at];
        switch (byte) {
        case '\n':
            if (rules_.terminal && row_ >= LargestArtHeight) {  // the line end of a row beyond the largest art
                tooManyRows(at);
                return at + 1;
            }
            moveDown(1);
            column_ = 0;
            if (rules_.terminal) rowsEnded_ = std::max(rowsEnded_, row_);
            ++line_;
            lineStart_ = at + 1;
            return at + 1;
        case '\r': column_ = 0; return at + 1;
        case '\t': column_ = std::min((column_ / TabWidth + 1) * TabWidth, width_); return at + 1;
        case Escape: return sequence(at);
        default:
            if (rules_.utf8 && static_cast<std::uint8_t>(byte) >= 0x80) return utf8Character(at);
            put(static_cast<std::uint8_t>(byte), at);
            return at + 1;
        }
    }

    // A character of more than one byte, as its code page 437 glyph, the one
    // nearest to it, or '?'.
    std::size_t utf8Character(std::size_t at) {
        std::size_t next = at + 1;
        std::uint8_t byte = glyphOfUtf8Character(at, next);
        if (!read_.error) put(byte, at);
        return next;
    }

    std::uint8_t glyphOfUtf8Character(std::size_t at, std::size_t& next) {
        Utf8Sequence sequence = decodeUtf8(bytes_.substr(at));
        next = sequence.status == Utf8Status::Truncated ? bytes_.size() : at + sequence.length;
        bool valid = sequence.status == Utf8Status::Valid;
        if (valid)
            if (std::optional<std::uint8_t> own = cp437FromCodePoint(sequence.codePoint)) return *own;
        std::optional<std::uint8_t> near = valid ? cp437NearGlyph(sequence.codePoint) : std::nullopt;
        std::uint8_t byte = near.value_or('?');
        std::string what = valid ? codePointName(sequence.codePoint)
                                 : "byte " + hexByte(static_cast<std::uint8_t>(bytes_[at]));
        std::string as = valid ? " has no code page 437 glyph (read as " : " is not UTF-8 (read as ";
        skipped(at, [&] { return what + as + std::string(cp437Glyph(byte)) + ")"; });
        ++(near ? replacements_.nearest : replacements_.unknown);
        if (replacements_.nearest + replacements_.unknown == 1)
            replacements_.first = {line_, columnOf(at), what + " as " + std::string(cp437Glyph(byte))};
        return byte;
    }

    // Refused, or cut with one warning.
    void tooManyRows(std::size_t at) {
        std::string largest = std::to_string(LargestArtHeight);
        if (!rules_.cutsRows) {
            read_.error = FormatError{line_, columnOf(at), "more than " + largest + " rows, the most art can have"};
            return;
        }
        if (rowsCut_) return;
        rowsCut_ = true;
        read_.warnings.push_back(
            {line_, columnOf(at), "more than " + largest + " rows: the rows past " + largest + " cut"});
    }

    void wrapFullRow() {
        if (column_ < width_) return;
        moveDown(1);
        column_ = 0;
    }

    void put(std::uint8_t character, std::size_t at) {
        wrapFullRow();  // a terminal wraps only for the character that does not fit
        Art& art = read_.art;
        if (row_ >= LargestArtHeight) return tooManyRows(at);
        if (column_ >= art.width) widenTo(std::min(std::max(column_ + 1, 2 * art.width), width_));
        reachRow(row_);
        art.at(row_ + 1, column_ + 1) = {character, pen_.attribute()};
        markWritten(row_, column_, column_ + 1);
        ++column_;
        widest_ = std::max(widest_, column_);
    }

    // ESC [ parameters intermediates final, as ECMA-48 builds one.
    std::size_t sequence(std::size_t at) {
        std::string_view bytes = bytes_;
        std::size_t start = at;
        if (at + 1 >= bytes.size() || bytes[at + 1] != '[') {
            skipped(start, [] { return std::string("an escape that starts no sequence (ESC [ does)"); });
            return at + 1;  // the byte after it shows as it is
        }
        std::size_t end = at + 2;
        while (end < bytes.size() && isParameterByte(bytes[end])) ++end;
        std::size_t parametersEnd = end;
        while (end < bytes.size() && isIntermediateByte(bytes[end])) ++end;
        if (end == bytes.size()) {
            skipped(start, [] { return std::string("an escape sequence cut off by the end of the art"); });
            return end;
        }
        if (!isFinalByte(bytes[end])) {  // a control or a PC character inside it: it starts afresh
            skipped(start, [&] {
                return "an escape sequence broken by byte " + hexByte(static_cast<std::uint8_t>(bytes[end]));
            });
            return end;
        }
        std::string_view parameters = bytes.substr(at + 2, parametersEnd - at - 2);
        bool plain = parametersEnd == end && isPlainParameterText(parameters);
        char final = bytes[end];
        if (plain && final == 'm') {
            if (std::optional<int> unread = pen_.applySgr(parameters))
                skipped(start, [&] {
                    return "the colour code " + std::to_string(*unread) + " has no PC form (viewers skip it)";
                });
            return end + 1;
        }
        if (!(plain && run(final, parameters)) && !isMode(final, parameters))
            skipped(start, [&] {
                return "the escape sequence ESC[" + shortened(bytes.substr(at + 2, end - at - 2)) + final +
                       " means nothing on a page of art (viewers skip it)";
            });
        return end + 1;
    }

    // Set and reset mode, with or without a private marker: nothing to draw.
    static bool isMode(char final, std::string_view parameters) {
        return (final == 'h' || final == 'l') &&
               (parameters.empty() || isPlainParameterText(parameters.substr(parameters.front() >= '<' ? 1 : 0)));
    }

    // The sequence's effect; false for one this page does not know.
    bool run(char final, std::string_view parameters) {
        AnsiParameters values(parameters);
        switch (final) {
        case 'A': moveUp(values.nextOr(1)); return true;
        case 'B': moveDown(values.nextOr(1)); return true;
        case 'C': column_ = std::min(column_ + values.nextOr(1), width_); return true;  // to the wrap, as viewers
        case 'D': column_ = std::max(column_ - values.nextOr(1), 0); return true;
        case 'E':
            moveDown(values.nextOr(1));
            column_ = 0;
            return true;
        case 'F':
            moveUp(values.nextOr(1));
            column_ = 0;
            return true;
        case 'G': column_ = std::min(values.nextOr(1), width_) - 1; return true;
        case 'H':
        case 'f': {
            int row = values.nextOr(1);
            int column = values.nextOr(1);
            row_ = std::min(row, LargestArtHeight + 1) - 1;
            column_ = std::min(column, width_) - 1;
            return true;
        }
        case 's':
            savedRow_ = row_;
            savedColumn_ = column_;
            return true;
        case 'u':
            row_ = savedRow_;
            column_ = savedColumn_;
            return true;
        case 'J': return eraseInPage(values.nextOr(0));
        case 'K': return eraseInLine(values.nextOr(0));
        case 't': return pen_.applyTrueColour(parameters);
        default: return false;
        }
    }

    void moveUp(int rows) { row_ = std::max(row_ - rows, 0); }
    // Below the largest art there is nothing to write: the row stops one past it.
    void moveDown(int rows) { row_ = std::min(row_ + rows, LargestArtHeight); }

    // The page has `row` (0-based), its new rows blanks of the ground.
    void reachRow(int row) {
        Art& art = read_.art;
        if (row < art.height) return;
        art.height = row + 1;
        resizeCells(static_cast<std::size_t>(art.width) * static_cast<std::size_t>(art.height));
        written_.resize(static_cast<std::size_t>(art.height));
    }

    // New cells are the ground; a plain one is the default, filled faster than a copy.
    void resizeCells(std::size_t size) {
        std::vector<Cell>& cells = read_.art.cells;
        if (ground_ == Cell{}) return cells.resize(size);
        cells.resize(size, ground_);
    }

    void markWritten(int row, int fromColumn, int toColumn) {
        Written& written = written_[static_cast<std::size_t>(row)];
        if (written.first == written.end) {
            written = {fromColumn, toColumn};
            writtenRows_.insert(row);
            return;
        }
        written.first = std::min(written.first, fromColumn);
        written.end = std::max(written.end, toColumn);
    }

    // Erased cells are blanks in the pen's attribute, as ANSI.SYS and terminals
    // erase. A blank of the page's ground needs filling only over the written
    // part of a row, so that erasing costs no more than the writing did; another
    // fills the range, one row at most.
    void erase(int row, int fromColumn, int toColumn) {
        Cell blank{' ', pen_.attribute()};
        toColumn = std::min(toColumn, read_.art.width);  // a page that grows is no wider than its art yet
        if (blank == ground_) return eraseToGround(row, fromColumn, toColumn);
        if (fromColumn >= toColumn || row >= LargestArtHeight) return;
        reachRow(row);
        auto rowStart = read_.art.cells.begin() + static_cast<std::ptrdiff_t>(row) * read_.art.width;
        std::fill(rowStart + fromColumn, rowStart + toColumn, blank);
        markWritten(row, fromColumn, toColumn);
    }

    void eraseToGround(int row, int fromColumn, int toColumn) {
        if (row >= read_.art.height) return;
        Written& written = written_[static_cast<std::size_t>(row)];
        fromColumn = std::max(fromColumn, written.first);
        toColumn = std::min(toColumn, written.end);
        if (fromColumn >= toColumn) return;
        auto rowStart = read_.art.cells.begin() + static_cast<std::ptrdiff_t>(row) * read_.art.width;
        std::fill(rowStart + fromColumn, rowStart + toColumn, ground_);
        if (fromColumn == written.first) written.first = toColumn;
        if (toColumn == written.end) written.end = fromColumn;
        if (written.first >= written.end) {
            written = {};
            writtenRows_.erase(row);
        }
    }

    bool eraseInLine(int mode) {
        if (mode > 2) return false;
        erase(row_, mode == 0 ? column_ : 0, mode == 1 ? column_ + 1 : width_);
        return true;
    }

    bool eraseInPage(int mode) {
        Art& art = read_.art;
        switch (mode) {
        case 0:  // the rows below end the art, until something is written there
            eraseInLine(0);
            if (row_ + 1 < art.height) cutHeight(row_ + 1);
            rowsEnded_ = std::min(rowsEnded_, row_ + 1);
            return true;
        case 1:  // the whole rows above take the ground: in the pen's colour each erase would cost them all
            while (!writtenRows_.empty() && *writtenRows_.begin() < row_) {
                int row = *writtenRows_.begin();
                eraseToGround(row, 0, width_);
            }
            eraseInLine(1);
            return true;
        case 2:  // the page starts again, as viewers clear it, its blanks in the pen's colour
            cutHeight(0);
            widest_ = rowsEnded_ = 0;
            row_ = column_ = 0;
            ground_ = {' ', pen_.attribute()};
            return true;
        default: return false;
        }
    }

    void cutHeight(int height) {
        Art& art = read_.art;
        art.height = height;
        art.cells.resize(static_cast<std::size_t>(art.width) * static_cast<std::size_t>(height));
        written_.resize(static_cast<std::size_t>(height));
        writtenRows_.erase(writtenRows_.lower_bound(height), writtenRows_.end());
    }

    // Once read: blank rows to `height`, as wide as the art now is.
    void setHeight(int height) {
        Art& art = read_.art;
        art.height = height;
        resizeCells(static_cast<std::size_t>(art.width) * static_cast<std::size_t>(height));
    }

    // The page cut to its first `width` columns, where all it wrote is.
    void narrowTo(int width) {
        Art& art = read_.art;
        for (int row = 1; row < art.height; ++row)  // the first row is in place
            std::copy_n(art.cells.begin() + static_cast<std::ptrdiff_t>(row) * art.width, width,
                        art.cells.begin() + static_cast<std::ptrdiff_t>(row) * width);
        art.width = width;
        art.cells.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(art.height));
    }

    // The rows kept `width` cells wide, blanks after what they held; the last row
    // moves first, so that none is written over before it has moved.
    void widenTo(int width) {
        Art& art = read_.art;
        const auto old = static_cast<std::ptrdiff_t>(art.width);
        const auto wide = static_cast<std::ptrdiff_t>(width);
        art.cells.resize(static_cast<std::size_t>(wide) * static_cast<std::size_t>(art.height));
        for (std::ptrdiff_t row = art.height - 1; row >= 0; --row) {
            auto from = art.cells.begin() + row * old;
            auto to = art.cells.begin() + row * wide;
            std::copy_backward(from, from + old, to + old);
            std::fill(to + old, to + wide, ground_);
        }
        art.width = width;
    }

    // In characters: UTF-8 sequences, or bytes.
    int columnOf(std::size_t at) const {
        if (!rules_.utf8) return static_cast<int>(at - lineStart_) + 1;
        int column = 1;
        for (std::string_view rest = bytes_.substr(lineStart_, at - lineStart_); !rest.empty(); ++column)
            rest.remove_prefix(std::max<std::size_t>(decodeUtf8(rest).length, 1));
        return column;
    }

    // What viewers skip, at the sequence that starts at `at`: an error when reading strictly.
    template <class Message>
    void skipped(std::size_t at, Message message) {
        if (strict_) read_.error = FormatError{line_, columnOf(at), message()};
    }

    struct Written {  // the columns of a row that may hold something but the ground, [first, end)
        int first = 0, end = 0;
    };

    PageRules rules_;
    std::string_view bytes_;
    ArtRead read_;
    std::vector<Written> written_;  // a row each
    std::set<int> writtenRows_;     // the rows whose Written is not empty
    Cell ground_;                   // what a cell not written holds: the blank of the last ESC[2J
    Replacements replacements_;
    bool rowsCut_ = false;
    int width_;
    bool strict_;
    int widest_ = 0;     // the columns written since the page last started
    int rowsEnded_ = 0;  // by LF, since the page last started
    AnsiPen pen_;
    int row_ = 0;  // where the next character goes, 0-based; column_ == width_: past the row's end
    int column_ = 0;
    int savedRow_ = 0, savedColumn_ = 0;
    int line_ = 1;  // of the input, for messages
    std::size_t lineStart_ = 0;
};

// A SAUCE record marks code page 437 art (the record has no way to say UTF-8), so a
// design that happens to be valid UTF-8 (┬│ is C2 B3, ³) reads back as written.
bool isUtf8Art(std::string_view content, AnsiEncoding encoding, bool hasSauce) {
    if (encoding != AnsiEncoding::Detect) return encoding == AnsiEncoding::Utf8;
    return !hasSauce && isUtf8WithAPcCharacter(content);
}

}  // namespace

ArtRead readAnsi(std::string_view bytes, const AnsiReadOptions& options) {
    bool terminal = options.layout == AnsiLayout::Terminal;
    SauceSplit split = splitSauce(bytes);
    // UTF-8 ANSI holds no 1Ah byte (its glyph is →): text that only looks like a
    // SAUCE record at the end, with no 1Ah before it, is text.
    if (terminal && split.sauce && bytes[split.content.size()] != '\x1A') split = {.content = bytes};
    std::string_view content = split.content.substr(0, split.content.find('\x1A'));
    const std::optional<Sauce>& sauce = split.sauce;
    bool characterData = sauce && sauce->dataType == SauceCharacterData;
    bool sauceWidth = characterData && sauce->tinfo1 > 0;
    int width = sauceWidth ? sauce->tinfo1 : terminal ? LargestArtWidth : options.defaultWidth;
    if (width > LargestArtWidth)
        return {.error = FormatError{.message = "SAUCE says " + std::to_string(width) + " columns: at most " +
                                                std::to_string(LargestArtWidth)}};
    bool sizedByRows = terminal && !sauceWidth;
    PageRules rules{.width = width,
                    .iceColours = characterData && (sauce->flags & SauceIceColours),
                    .detectIce = terminal && !characterData,
                    .utf8 = isUtf8Art(content, options.encoding, sauce.has_value()),
                    .narrow = options.narrowToArt || sizedByRows,
                    .emptyWidth = sizedByRows ? std::min(options.defaultWidth, width) : width,
                    .grows = sizedByRows,
                    .terminal = terminal,
                    .cutsRows = options.rowsPastLargest == Strictness::Lossy};
    if (rules.utf8 && content.starts_with(ByteOrderMark)) content.remove_prefix(ByteOrderMark.size());
    AnsiPage page(rules, options.strict);
    if (characterData && !rules.grows) page.reserveRows(std::min<int>(sauce->tinfo2, LargestArtHeight));
    ArtRead read = page.read(content);
    read.art.sauce = sauce;
    noteSizeRead(read.art);
    return read;
}

}  // namespace pcs
