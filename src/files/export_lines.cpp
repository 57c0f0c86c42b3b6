#include "files/export_lines.h"

#include <cstdint>

namespace pcs {
namespace {

constexpr char DoubleQuote = '"';
constexpr char Caret = '^';

std::int16_t wrapped(int value) { return static_cast<std::int16_t>(static_cast<std::uint16_t>(value)); }

std::string_view trimmedRight(std::string_view text, std::span<const std::uint8_t> attributes) {
    std::size_t end = text.size();
    auto blankAt = [&](std::size_t i) {
        std::uint8_t attribute = i < attributes.size() ? attributes[i] : PlainAttribute;
        return isBlankCell({static_cast<std::uint8_t>(text[i]), attribute});
    };
    while (end > 0 && blankAt(end - 1)) --end;
    return text.substr(0, end);
}

// The flags say whether the string holds a "^", so a row without one is not searched.
std::string withCounter(const std::string& text, bool hasCaret, std::int16_t counter) {
    return hasCaret ? replaceFirstCaret(text, counter) : text;
}

}  // namespace

std::string numberText(std::int16_t n) { return (n >= 0 ? " " : "") + std::to_string(n); }

std::string replaceFirstCaret(std::string_view text, std::int16_t value) {
    std::size_t caret = text.find(Caret);
    if (caret == std::string_view::npos) return std::string(text);
    return std::string(text.substr(0, caret)) + numberText(value) + std::string(text.substr(caret + 1));
}

void noteCarets(ExportSettings& settings) {
    settings.BeginHasCaret = settings.BeginString.find(Caret) != std::string::npos;
    settings.EndHasCaret = settings.EndString.find(Caret) != std::string::npos;
}

std::string buildExportLine(const ExportSettings& settings, std::string_view rowText, int row, std::int16_t lineNumber,
                            std::span<const std::uint8_t> attributes) {
    const bool bbs = settings.BbsScreen;
    const std::int16_t counter = wrapped(settings.LineCounterOffset + row);
    std::string line;
    if (settings.NumberLines && !bbs) line += numberText(lineNumber) + " ";
    if (!bbs) line += withCounter(settings.BeginString, settings.BeginHasCaret, counter);
    if (settings.QuoteLines && !bbs) line += DoubleQuote;
    line += (settings.RightTrim || bbs) ? trimmedRight(rowText, attributes) : rowText;
    if (bbs) line += ' ';
    if (settings.QuoteLines && !bbs) line += DoubleQuote;
    if (!bbs) line += withCounter(settings.EndString, settings.EndHasCaret, counter);
    return line;
}

std::vector<std::string> buildExportLines(ExportSettings& settings, std::span<const std::string> rows,
                                          std::span<const std::vector<std::uint8_t>> attributes) {
    return buildExportLines(settings, static_cast<int>(rows.size()), [&](int row) {
        const auto index = static_cast<std::size_t>(row - 1);
        return ExportRow{
            .text = rows[index],
            .attributes = index < attributes.size() ? std::span(attributes[index]) : std::span<const std::uint8_t>()};
    });
}

std::vector<std::string> buildExportLines(ExportSettings& settings, int rowCount,
                                          const std::function<ExportRow(int row)>& rowAt) {
    std::vector<std::string> lines;
    for (int row = 1; row <= rowCount; ++row) {
        const ExportRow cells = rowAt(row);
        lines.push_back(buildExportLine(settings, cells.text, row, settings.LineNumber, cells.attributes));
        settings.LineNumber = wrapped(settings.LineNumber + settings.LineStep);
    }
    if (settings.BbsScreen)
        while (!lines.empty() && lines.back() == " ") lines.pop_back();
    return lines;
}

std::optional<std::string> exportPastItsLimit(const ExportSettings& settings, int rows) {
    constexpr int RowsThatWrap = 24;
    constexpr int Lowest = INT16_MIN, Highest = INT16_MAX;
    if (rows <= RowsThatWrap || settings.BbsScreen) return std::nullopt;
    const long long lastNumber = settings.LineNumber + static_cast<long long>(rows - 1) * settings.LineStep;
    if (settings.NumberLines && (lastNumber < Lowest || lastNumber > Highest)) return "Line numbers pass 32767";
    const bool counted = settings.BeginHasCaret || settings.EndHasCaret;
    const long long lastCounter = static_cast<long long>(settings.LineCounterOffset) + rows;
    if (counted && (lastCounter < Lowest || lastCounter > Highest)) return "Line counter passes 32767";
    return std::nullopt;
}

std::string exportFileBytes(std::span<const std::string> lines) {
    return collectedBytes([lines](SinkBuffer& out) { appendExportFile(lines, out); });
}

void appendExportFile(std::span<const std::string> lines, SinkBuffer& out) {
    for (const std::string& line : lines) {
        out += line;
        out += "\r\n";
    }
}

}  // namespace pcs
