#include "files/export_lines.h"

namespace pcs {
namespace {

constexpr char DoubleQuote = '"';
constexpr char Caret = '^';

std::int16_t wrapped(int value) { return static_cast<std::int16_t>(static_cast<std::uint16_t>(value)); }

std::string_view trimmedRight(std::string_view text) {
    std::size_t end = text.find_last_not_of(' ');
    return end == std::string_view::npos ? std::string_view{} : text.substr(0, end + 1);
}

}  // namespace

std::string numberText(std::int16_t n) { return (n >= 0 ? " " : "") + std::to_string(n); }

std::string replaceFirstCaret(std::string_view text, std::int16_t value) {
    std::size_t caret = text.find(Caret);
    if (caret == std::string_view::npos) return std::string(text);
    return std::string(text.substr(0, caret)) + numberText(value) + std::string(text.substr(caret + 1));
}

std::string buildExportLine(const ExportSettings& settings, std::string_view rowText, int row,
                            std::int16_t lineNumber) {
    const bool bbs = settings.BbsScreen;
    const std::int16_t counter = wrapped(settings.LineCounterOffset + row);
    std::string line;
    if (settings.NumberLines && !bbs) line += numberText(lineNumber) + " ";
    if (!bbs) line += replaceFirstCaret(settings.BeginString, counter);
    if (settings.QuoteLines && !bbs) line += DoubleQuote;
    line += (settings.RightTrim || bbs) ? trimmedRight(rowText) : rowText;
    if (bbs) line += ' ';
    if (settings.QuoteLines && !bbs) line += DoubleQuote;
    if (!bbs) line += replaceFirstCaret(settings.EndString, counter);
    return line;
}

std::vector<std::string> buildExportLines(ExportSettings& settings, std::span<const std::string> rows) {
    std::vector<std::string> lines;
    int row = 0;
    for (const std::string& rowText : rows) {
        lines.push_back(buildExportLine(settings, rowText, ++row, settings.LineNumber));
        settings.LineNumber = wrapped(settings.LineNumber + settings.LineStep);
    }
    if (settings.BbsScreen)
        while (!lines.empty() && lines.back() == " ") lines.pop_back();
    return lines;
}

std::string exportFileBytes(std::span<const std::string> lines) {
    std::string bytes;
    for (const std::string& line : lines) bytes += line + "\r\n";
    return bytes;
}

}  // namespace pcs
