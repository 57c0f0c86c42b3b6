// The export line builder on settings and rows taken from the input: every line
// has the pieces the settings ask for, in order; a program export is 24 lines,
// a BBS screen loses only its blank bottom rows; only the first "^" is replaced.
#include <algorithm>
#include <array>
#include <charconv>
#include <string>

#include "files/export_lines.h"
#include "fuzz_support.h"

namespace {

using pcs::fuzz::FuzzInput;
using pcs::fuzz::require;

constexpr std::size_t Columns = 80;

std::int16_t wrapped(int value) { return static_cast<std::int16_t>(static_cast<std::uint16_t>(value)); }

std::string_view trimmedRight(std::string_view text) {
    return text.substr(0, text.find_last_not_of(' ') + 1);  // npos + 1 == 0: all blank
}

void checkNumberText(std::int16_t n) {
    std::string text = pcs::numberText(n);
    require(text.front() == (n >= 0 ? ' ' : '-'), "a number starts with a blank, or its minus sign");
    int back = 0;
    std::string_view digits = n >= 0 ? std::string_view(text).substr(1) : text;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), back);
    require(error == std::errc{} && end == digits.data() + digits.size() && back == n, "a number reads back");
}

void checkCaret(std::string_view text, std::int16_t value) {
    std::string replaced = pcs::replaceFirstCaret(text, value);
    std::size_t caret = text.find('^');
    if (caret == std::string_view::npos) {
        require(replaced == text, "a text without a caret stays");
        return;
    }
    std::string number = pcs::numberText(value);
    require(replaced.size() == text.size() - 1 + number.size(), "one caret replaced by the number");
    require(replaced.substr(0, caret) == text.substr(0, caret), "the text before the first caret stays");
    require(replaced.substr(caret, number.size()) == number, "the number stands where the caret was");
    require(replaced.substr(caret + number.size()) == text.substr(caret + 1), "later carets stay");
}

// Line `row` (1-based) of the export as the header describes it, piece by piece.
void checkLine(const pcs::ExportSettings& s, std::string_view line, std::string_view rowText, int row,
               std::int16_t lineNumber) {
    if (s.BbsScreen) {
        require(line == std::string(trimmedRight(rowText)) + ' ', "a BBS line is the trimmed row and one blank");
        return;
    }
    std::int16_t counter = wrapped(s.LineCounterOffset + row);
    std::string front = s.NumberLines ? pcs::numberText(lineNumber) + " " : "";
    front += pcs::replaceFirstCaret(s.BeginString, counter);
    std::string back = pcs::replaceFirstCaret(s.EndString, counter);
    if (s.QuoteLines) {
        front += '"';
        back.insert(0, 1, '"');
    }
    require(line.starts_with(front), "a line starts with its number, begin string and quote");
    require(line.ends_with(back), "a line ends with its quote and end string");
    require(line.size() >= front.size() + back.size(), "the pieces do not overlap");
    std::string_view middle = line.substr(front.size(), line.size() - front.size() - back.size());
    require(middle == (s.RightTrim ? trimmedRight(rowText) : rowText), "the row stands between them");
}

pcs::ExportSettings settingsFrom(FuzzInput& input) {
    pcs::ExportSettings s;
    std::uint8_t flags = input.byte();
    s.BbsScreen = flags & 1;
    s.NumberLines = flags & 2;
    s.RightTrim = flags & 4;
    s.QuoteLines = flags & 8;
    s.LineNumber = input.int16();
    s.LineStep = input.int16();
    s.LineCounterOffset = input.int16();
    s.BeginString = input.text(Columns);
    s.EndString = input.text(Columns);
    pcs::noteCarets(s);
    return s;
}

// Rows of the design: 80 bytes each, the rest of the input spread over them
// (a short input leaves most rows blank, which the BBS rule cares about).
std::array<std::string, 24> rowsFrom(FuzzInput& input) {
    std::array<std::string, 24> rows;
    for (std::string& row : rows) {
        row = input.text(Columns);
        row.resize(Columns, ' ');
    }
    return rows;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput input(pcs::fuzz::bytesOf(data, size));
    const pcs::ExportSettings asked = settingsFrom(input);
    const std::array<std::string, 24> rows = rowsFrom(input);

    checkNumberText(asked.LineNumber);
    checkCaret(asked.BeginString, asked.LineCounterOffset);
    checkCaret(asked.EndString, asked.LineNumber);

    pcs::ExportSettings settings = asked;
    const std::vector<std::string> lines = pcs::buildExportLines(settings, rows);
    require(settings.LineNumber == wrapped(asked.LineNumber + 24 * asked.LineStep),
            "the line number advanced by one step per row, in 16 bits");
    if (asked.BbsScreen) {
        require(lines.size() <= rows.size(), "a BBS screen has at most a line per row");
        require(lines.empty() || lines.back() != " ", "a BBS screen ends at its last row that is not blank");
        for (std::size_t k = lines.size(); k < rows.size(); ++k)
            require(trimmedRight(rows[k]).empty(), "only blank rows are dropped");
    } else {
        require(lines.size() == rows.size(), "a program export has a line per row");
    }
    for (std::size_t k = 0; k < lines.size(); ++k) {
        int row = static_cast<int>(k) + 1;
        checkLine(asked, lines[k], rows[k], row, wrapped(asked.LineNumber + static_cast<int>(k) * asked.LineStep));
    }

    std::string bytes = pcs::exportFileBytes(lines);
    std::size_t at = 0;
    for (const std::string& line : lines) {
        require(bytes.compare(at, line.size() + 2, line + "\r\n") == 0, "each line is followed by CR LF");
        at += line.size() + 2;
    }
    require(at == bytes.size(), "the file is the lines and nothing else");
    return 0;
}
