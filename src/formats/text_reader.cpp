#include "formats/text_reader.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>

#include "disk/screen_file.h"
#include "formats/hex_byte.h"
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
    std::size_t length = 1;
    std::uint8_t byte = '?';
    std::string problem;  // for NoGlyph
};

std::string codePointName(char32_t codePoint) {
    std::array<char, 16> text{};
    std::snprintf(text.data(), text.size(), "U+%04X", static_cast<unsigned>(codePoint));
    return text.data();
}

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
    if (auto kind = controlKind(byte)) return {.kind = *kind};
    return {.kind = UnitKind::Glyph, .byte = byte};
}

// The most a read takes: longer lines and later lines are refused, or cut with
// Lossy.
struct TextLimits {
    int columns;
    int rows;
};

// What a read gives before it is laid out: rows as long as their last
// character, no more than the limits.
struct TextRead {
    std::vector<std::string> rows;
    std::vector<Diagnostic> warnings;
    std::optional<Diagnostic> error;
};

class TextDesignReader {
public:
    TextDesignReader(TextEncoding encoding, Strictness strictness, TextLimits limits)
        : encoding_(encoding), strictness_(strictness), limits_(limits) {}

    TextRead read(std::string_view bytes) {
        for (std::size_t at = 0; at < bytes.size() && !finished_;) {
            Unit unit = encoding_ == TextEncoding::Utf8 ? utf8Unit(bytes, at) : cp437Unit(bytes, at);
            at += unit.length;
            if (unit.kind == UnitKind::CarriageReturn && at < bytes.size() && bytes[at] == '\n') {
                ++at;  // CR LF: one line end
                unit.kind = UnitKind::LineFeed;
            } else if (unit.kind == UnitKind::CarriageReturn) {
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

    void take(const Unit& unit) {
        if (unit.kind == UnitKind::LineFeed) return endLine();
        if (unit.kind == UnitKind::Escape)
            return stop("an escape sequence (colour or cursor move): only plain code page 437 text is read");
        bool blank = unit.kind == UnitKind::Tab || (unit.kind == UnitKind::Glyph && unit.byte == ' ');
        // Art viewers wrap code page 437 text at column 80: so does its reader.
        while (encoding_ == TextEncoding::Cp437 && designColumn() > Columns && unit.kind != UnitKind::Tab) {
            ++row_;
            wrappedColumns_ += Columns;
        }
        if (row_ > limits_.rows && !blank) {
            std::string most = std::to_string(limits_.rows);
            if (!lossy()) return stop("more than " + most + " lines (--lossy cuts them)");
            warn("more than " + most + " lines: the lines from here on are cut");
            finished_ = true;
            return;
        }
        if (unit.kind == UnitKind::Tab) {
            column_ = ((column_ - 1) / TabWidth + 1) * TabWidth + 1;
            return;
        }
        if (designColumn() > limits_.columns && !blank && !lineCut_) {
            std::string most = std::to_string(limits_.columns);
            if (!lossy()) return stop("the line is longer than " + most + " columns (--lossy cuts it)");
            warn("the line is longer than " + most + " columns: cut");
            lineCut_ = true;
        }
        if (designColumn() > limits_.columns || row_ > limits_.rows) {
            ++column_;
            return;
        }
        std::uint8_t byte = unit.byte;
        if (unit.kind == UnitKind::NoGlyph) {
            if (!lossy()) return stop(unit.problem + " (--lossy writes ?)");
            warn(unit.problem + ": written as ?");
            byte = '?';
        }
        put(byte);
        ++column_;
    }

    // The byte at row_ and the design column: the rows grow as far as they are written.
    void put(std::uint8_t byte) {
        auto row = static_cast<std::size_t>(row_ - 1);
        auto column = static_cast<std::size_t>(designColumn() - 1);
        if (read_.rows.size() <= row) read_.rows.resize(row + 1);
        if (read_.rows[row].size() <= column) read_.rows[row].resize(column + 1, ' ');
        read_.rows[row][column] = static_cast<char>(byte);
    }

    TextEncoding encoding_;
    Strictness strictness_;
    TextLimits limits_;
    TextRead read_;
    int line_ = 1;            // of the input, for messages
    int column_ = 1;          // of the input line, tabs expanded
    int row_ = 1;             // of the design
    int wrappedColumns_ = 0;  // of this input line, on rows before row_
    bool lineCut_ = false;
    bool finished_ = false;
};

}  // namespace

namespace {

TextRead readText(std::string_view bytes, TextEncoding encoding, Strictness strictness, TextLimits limits) {
    if (encoding == TextEncoding::Utf8 && bytes.starts_with(ByteOrderMark)) bytes.remove_prefix(ByteOrderMark.size());
    if (encoding == TextEncoding::Cp437) {
        bytes = splitSauce(bytes).content;
        bytes = bytes.substr(0, bytes.find('\x1A'));  // the end-of-file byte ends the text
    }
    return TextDesignReader(encoding, strictness, limits).read(bytes);
}

}  // namespace

TextArtRead readTextArt(std::string_view bytes, Strictness strictness, TextEncoding encoding) {
    TextRead text = readText(bytes, encoding, strictness, {.columns = LargestArtWidth, .rows = LargestArtHeight});
    TextArtRead read{.warnings = std::move(text.warnings), .error = std::move(text.error)};
    if (read.error) return read;
    // Blanks after a row's last character and rows of blanks at the end widen
    // and lengthen nothing.
    std::size_t width = Columns;
    std::size_t height = 0;
    for (std::size_t row = 0; row < text.rows.size(); ++row) {
        std::string& characters = text.rows[row];
        characters.erase(characters.find_last_not_of(' ') + 1);
        width = std::max(width, characters.size());
        if (!characters.empty()) height = row + 1;
    }
    read.art = blankArt(static_cast<int>(width), std::max(ScreenFileLineCount, static_cast<int>(height)));
    for (std::size_t row = 0; row < height; ++row)
        for (std::size_t column = 0; column < text.rows[row].size(); ++column)
            read.art.at(static_cast<int>(row + 1), static_cast<int>(column + 1)).character = static_cast<std::uint8_t>(
                text.rows[row][column]);
    return read;
}

}  // namespace pcs
