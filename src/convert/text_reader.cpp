/*
 * Reads plain text into a screen of 24 rows by 80 columns of code page 437 bytes. Marks and
 * trailers around the text are stripped first; then the bytes are decoded one unit at a time and
 * each unit is placed by take(). Strict reading stops at the first problem with an error, while
 * lossy reading warns, cuts or writes ?, and goes on. Messages use the line and column of the
 * input, cells the row and column of the design; the two part once a code page 437 line wraps. A
 * reader serves one read, as its result is moved out at the end.
 */
#include "convert/text_reader.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>

#include "formats/sauce.h"
#include "platform/cp437.h"
#include "platform/utf8.h"

namespace pcs {
namespace {

constexpr int TabWidth = 8;
constexpr int Columns = static_cast<int>(ScreenFileColumns);
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

enum class UnitKind { Glyph, LineFeed, CarriageReturn, Tab, Escape, NoGlyph };

// One character of the input: its kind, its byte in the design, and its size.
struct Unit {
    UnitKind kind;
    // Must be at least 1, or the loop in read() would not advance.
    std::size_t length = 1;
    std::uint8_t byte = '?';
    std::string problem;  // for NoGlyph
};

std::string hexByte(std::uint8_t byte) {
    std::array<char, 8> text{};
    std::snprintf(text.data(), text.size(), "%02Xh", byte);
    return text.data();
}

std::string codePointName(char32_t codePoint) {
    std::array<char, 16> text{};
    // At least four digits: U+00E9, but U+1F600.
    std::snprintf(text.data(), text.size(), "U+%04X", static_cast<unsigned>(codePoint));
    return text.data();
}

// The codes that act the same in both encodings; nothing means that the caller decides whether the
// character has a glyph.
std::optional<UnitKind> controlKind(char32_t codePoint) {
    switch (codePoint) {
    case '\n': return UnitKind::LineFeed;
    case '\r': return UnitKind::CarriageReturn;
    case '\t': return UnitKind::Tab;
    case 0x1B: return UnitKind::Escape;
    default: return std::nullopt;
    }
}

Unit utf8Unit(std::string_view bytes, std::size_t at) {
    Utf8Sequence decoded = decodeUtf8(bytes.substr(at));
    if (decoded.status != Utf8Status::Valid)  // a sequence cut off by the end is as wrong as any
        return {.kind = UnitKind::NoGlyph,
                .length = std::max<std::size_t>(decoded.length, 1),
                .problem = "byte " + hexByte(static_cast<std::uint8_t>(bytes[at])) + " is not UTF-8"};
    char32_t codePoint = decoded.codePoint;
    if (auto kind = controlKind(codePoint)) return {.kind = *kind, .length = decoded.length};
    // Controls are refused before the glyph lookup: 00h to 1Fh, 7Fh, and 80h to 9Fh. The ones that
    // act on the layout were taken out above.
    bool control = codePoint < 0x20 || (codePoint >= 0x7F && codePoint < 0xA0);
    auto byte = control ? std::nullopt : cp437FromCodePoint(codePoint);
    if (!byte) {
        std::string what = control ? "control character " + codePointName(codePoint)
                                   : codePointName(codePoint) + " " + std::string(bytes.substr(at, decoded.length));
        return {.kind = UnitKind::NoGlyph, .length = decoded.length, .problem = what + " has no code page 437 glyph"};
    }
    return {.kind = UnitKind::Glyph, .length = decoded.length, .byte = *byte};
}

Unit cp437Unit(std::string_view bytes, std::size_t at) {
    auto byte = static_cast<std::uint8_t>(bytes[at]);
    // Apart from these four, each byte is a glyph: 01h is drawn here, though as UTF-8 it is
    // refused as a control character.
    if (auto kind = controlKind(byte)) return {.kind = *kind};
    return {.kind = UnitKind::Glyph, .byte = byte};
}

class TextDesignReader {
public:
    TextDesignReader(TextEncoding encoding, Strictness strictness) : encoding_(encoding), strictness_(strictness) {
        // Rows start blank, so short lines, tabs and missing lines need no filling later.
        read_.rows.fill(std::string(ScreenFileColumns, ' '));
    }

    DesignRead read(std::string_view bytes) {
        for (std::size_t at = 0; at < bytes.size() && !finished_;) {
            Unit unit = encoding_ == TextEncoding::Utf8 ? utf8Unit(bytes, at) : cp437Unit(bytes, at);
            at += unit.length;
            // The position is already past the carriage return here, so this looks at the byte
            // after it.
            if (unit.kind == UnitKind::CarriageReturn && at < bytes.size() && bytes[at] == '\n') {
                ++at;  // CR LF: one line end
                unit.kind = UnitKind::LineFeed;
            } else if (unit.kind == UnitKind::CarriageReturn) {
                // Passed on as a character without a glyph, so take() refuses it or writes ? by
                // the strictness.
                unit = {.kind = UnitKind::NoGlyph, .problem = "a carriage return that ends no line"};
            }
            take(unit);
        }
        return std::move(read_);
    }

private:
    bool lossy() const { return strictness_ == Strictness::Lossy; }

    void stop(std::string message) {
        read_.error = Diagnostic{line_, column_, std::move(message)};
        finished_ = true;
    }
    void warn(std::string message) { read_.warnings.push_back({line_, column_, std::move(message)}); }

    // Where the next character goes in the design: row_ and column_ less the
    // columns of this line that wrapped onto rows before.
    int designColumn() const { return column_ - wrappedColumns_; }

    // A code page 437 line of exactly 80 characters in row 1 leaves the design column at 81, so
    // the next line starts at row 3, with row 2 blank.
    void endLine() {
        // A line that filled its row has wrapped already, in a viewer: the line end
        // moves down once more, to a blank row.
        if (encoding_ == TextEncoding::Cp437 && designColumn() > Columns) ++row_;
        ++line_;
        ++row_;
        column_ = 1;
        wrappedColumns_ = 0;
        lineCut_ = false;
    }

    // Places one unit. The order matters: wrapping comes before the row check, since it can move
    // past the last row, and both limits are checked before a cell is written.
    void take(const Unit& unit) {
        if (unit.kind == UnitKind::LineFeed) return endLine();
        // Stops in lossy reading too.
        if (unit.kind == UnitKind::Escape)
            return stop("an escape sequence (colour or cursor move): only plain code page 437 text is read");
        bool blank = unit.kind == UnitKind::Tab || (unit.kind == UnitKind::Glyph && unit.byte == ' ');
        // Art viewers wrap code page 437 text at column 80: so does its reader.
        while (encoding_ == TextEncoding::Cp437 && designColumn() > Columns && unit.kind != UnitKind::Tab) {
            // At column 81 the character moves to the next row, column 1. Tabs do not wrap by
            // themselves, so the next character may have several rows to make up: at column 161 it
            // moves down two.
            ++row_;
            wrappedColumns_ += Columns;
        }
        // Blanks below the last row lose nothing and are let through without a message.
        if (row_ > ScreenFileLineCount && !blank) {
            if (!lossy()) return stop("more than 24 lines (--lossy cuts them)");
            warn("more than 24 lines: the lines from here on are cut");
            finished_ = true;
            return;
        }
        if (unit.kind == UnitKind::Tab) {
            // Moves to the next stop: columns 1 to 8 go to 9, and column 9 to 17. No cell is
            // written, as the row is blank already.
            column_ = ((column_ - 1) / TabWidth + 1) * TabWidth + 1;
            return;
        }
        // Only UTF-8 lines get here past column 80, as the others have wrapped. Trailing blanks
        // are dropped silently, and a cut line warns once.
        if (designColumn() > Columns && !blank && !lineCut_) {
            if (!lossy()) return stop("the line is longer than 80 columns (--lossy cuts it)");
            warn("the line is longer than 80 columns: cut");
            lineCut_ = true;
        }
        // Keeps the write below inside the rows; the column still counts on, so later messages and
        // tabs stay right.
        if (designColumn() > Columns || row_ > ScreenFileLineCount) {
            ++column_;
            return;
        }
        std::uint8_t byte = unit.byte;
        if (unit.kind == UnitKind::NoGlyph) {
            if (!lossy()) return stop(unit.problem + " (--lossy writes ?)");
            warn(unit.problem + ": written as ?");
            byte = '?';
        }
        read_.rows[row_ - 1][designColumn() - 1] = static_cast<char>(byte);
        ++column_;
    }

    TextEncoding encoding_;
    Strictness strictness_;
    DesignRead read_;
    int line_ = 1;            // of the input, for messages
    int column_ = 1;          // of the input line, tabs expanded
    int row_ = 1;             // of the design
    int wrappedColumns_ = 0;  // of this input line, on rows before row_
    bool lineCut_ = false;
    // Ends the loop in read(): set by an error, or by lossy reading once the rows are full.
    bool finished_ = false;
};

}  // namespace

DesignRead readDesignText(std::string_view bytes, TextEncoding encoding, Strictness strictness) {
    // Left in, the mark would count as a character at column 1.
    if (encoding == TextEncoding::Utf8 && bytes.starts_with(ByteOrderMark)) bytes.remove_prefix(ByteOrderMark.size());
    if (encoding == TextEncoding::Cp437) {
        bytes = splitSauce(bytes).content;
        // Without such a byte find() gives npos, and substr() keeps the whole text.
        bytes = bytes.substr(0, bytes.find('\x1A'));  // the end-of-file byte ends the text
    }
    return TextDesignReader(encoding, strictness).read(bytes);
}

}  // namespace pcs
