// Letter font files made in the tests from the formats' descriptions, and a
// lettered line read back as rows a test can spell.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "formats/lettering.h"
#include "platform/cp437.h"

namespace pcs::testing {

struct TdfFontSpec {
    std::string name = "TEST";
    std::uint8_t type = 1;  // 0 outline, 1 block, 2 colour
    std::uint8_t spacing = 0;
    // Glyph records by character: width, height, the cell stream, its 00.
    std::vector<std::pair<char, std::string>> glyphs;
    std::string extraData;  // bytes after the records, inside the block
};

// A glyph record: width and height, then the lines joined by 0Dh, then 00h.
inline std::string tdfGlyph(int width, int height, const std::vector<std::string>& lines) {
    std::string record{static_cast<char>(width), static_cast<char>(height)};
    for (std::size_t line = 0; line < lines.size(); ++line) record += (line ? "\r" : "") + lines[line];
    return record + '\0';
}

inline std::string tdfFile(const std::vector<TdfFontSpec>& fonts) {
    std::string file = "\x13TheDraw FONTS file\x1A";
    for (const TdfFontSpec& font : fonts) {
        std::string data;
        std::vector<std::uint16_t> offsets(94, 0xFFFF);
        for (const auto& [character, record] : font.glyphs) {
            offsets[static_cast<std::size_t>(character - '!')] = static_cast<std::uint16_t>(data.size());
            data += record;
        }
        data += font.extraData;
        file += std::string("\x55\xAA\x00\xFF", 4) + static_cast<char>(font.name.size());
        file += font.name + std::string(12 - font.name.size(), '\0') + std::string(4, '\0');
        file += static_cast<char>(font.type);
        file += static_cast<char>(font.spacing);
        file += static_cast<char>(data.size() & 0xFF);
        file += static_cast<char>(data.size() >> 8);
        for (std::uint16_t offset : offsets) {
            file += static_cast<char>(offset & 0xFF);
            file += static_cast<char>(offset >> 8);
        }
        file += data;
    }
    return file;
}

// Each row as UTF-8, a cell left transparent as `transparent`.
inline std::vector<std::string> rowsOf(const LetteredLine& line, char transparent = '.') {
    std::vector<std::string> rows;
    for (int row = 0; row < line.height; ++row) {
        std::string text;
        for (int column = 0; column < line.width; ++column) {
            auto index = static_cast<std::size_t>(row * line.width + column);
            text += line.drawn[index] ? cp437ToUtf8(std::string(1, static_cast<char>(line.cells[index].character)))
                                      : std::string(1, transparent);
        }
        rows.push_back(text);
    }
    return rows;
}

}  // namespace pcs::testing

namespace pcs::testing {

// A FIGlet font of height 1 (unless the header says more): the glyphs given by
// character, every other required character (' ' to '~', the seven German
// ones) an empty glyph, then `tail` (code-tagged characters) as it is.
inline std::string figletFont(const std::string& header, const std::vector<std::pair<char, std::string>>& glyphs,
                              const std::string& tail = {}, int height = 1) {
    std::string font = header + "\n";
    for (int character = ' '; character <= '~' + 7; ++character) {
        std::string row;
        for (const auto& [which, rows] : glyphs)
            if (which == character) row = rows;
        for (int line = 0; line < height; ++line)
            font += (line == 0 ? row : std::string()) + (line + 1 == height ? "@@\n" : "@\n");
    }
    return font + tail;
}

}  // namespace pcs::testing
