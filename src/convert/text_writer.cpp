#include "convert/text_writer.h"

#include "platform/cp437.h"

namespace pcs {

std::string_view trimmedRow(std::string_view row) {
    std::size_t end = row.size();
    while (end > 0 && cp437Glyph(static_cast<std::uint8_t>(row[end - 1])) == " ") --end;
    return row.substr(0, end);
}

std::string rowGlyphs(std::string_view row) { return cp437ToUtf8(trimmedRow(row)); }

std::string designToText(const ScreenFileRows& rows, LineEnd lineEnd) {
    std::string text;
    for (const std::string& row : rows) {
        text += rowGlyphs(row);
        text += lineEnd == LineEnd::CrLf ? "\r\n" : "\n";
    }
    return text;
}

}  // namespace pcs
