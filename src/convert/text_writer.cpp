#include "convert/text_writer.h"

#include "platform/cp437.h"

namespace pcs {

std::string_view trimmedRow(std::string_view row) {
    std::size_t end = row.find_last_not_of(std::string_view(" \0", 2));
    return end == std::string_view::npos ? std::string_view{} : row.substr(0, end + 1);
}

std::string rowGlyphs(std::string_view row) {
    std::string text;
    for (char byte : trimmedRow(row)) text += cp437TextCharacter(static_cast<std::uint8_t>(byte));
    return text;
}

std::string designToText(const ScreenFileRows& rows, LineEnd lineEnd) {
    std::string text;
    for (const std::string& row : rows) {
        text += rowGlyphs(row);
        text += lineEnd == LineEnd::CrLf ? "\r\n" : "\n";
    }
    return text;
}

}  // namespace pcs
