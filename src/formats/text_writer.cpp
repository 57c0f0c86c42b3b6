#include "formats/text_writer.h"

#include <algorithm>

#include "formats/pc_colours.h"
#include "formats/streamed_write.h"
#include "platform/cp437.h"

namespace pcs {

std::string rowCharacters(const Art& art, int row) {
    int width = art.width;
    while (width > 0 && isTrimmableCharacter(art.at(row, width).character)) --width;
    std::string characters(static_cast<std::size_t>(width), ' ');
    for (int column = 1; column <= width; ++column)
        characters[static_cast<std::size_t>(column - 1)] = static_cast<char>(art.at(row, column).character);
    return characters;
}

int plainTrimmedWidth(const Art& art, int row) {
    int width = art.width;
    while (width > 0 && art.at(row, width) == Cell{' ', PlainAttribute}) --width;
    return width;
}

std::string rowText(const Art& art, int row) {
    std::string text;
    for (char byte : rowCharacters(art, row)) text += cp437TextCharacter(static_cast<std::uint8_t>(byte));
    return text;
}

bool showsAnyColour(const Art& art) { return std::any_of(art.cells.begin(), art.cells.end(), showsColour); }

ArtWrite writeText(const Art& art, LineEnd lineEnd, Strictness strictness) {
    return writtenInMemory([&](SinkBuffer& out) { return writeText(art, lineEnd, strictness, out); });
}

ArtWrite writeText(const Art& art, LineEnd lineEnd, Strictness strictness, SinkBuffer& out) {
    ArtWrite written;
    if (showsAnyColour(art)) {
        if (strictness == Strictness::Refuse) {
            written.error = FormatError{.message = "text holds no colours (--lossy drops them, or use ansi)"};
            return written;
        }
        written.warnings.push_back({.message = "text holds no colours: they were dropped"});
    }
    for (int row = 1; row <= art.height && out.error() == 0; ++row) {
        out += rowText(art, row);
        out += lineEnd == LineEnd::CrLf ? "\r\n" : "\n";
    }
    return written;
}

}  // namespace pcs
