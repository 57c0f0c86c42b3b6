#include "formats/screen_rows.h"

#include <algorithm>

namespace pcs {

Art artFromScreenRows(const ScreenFileRows& rows) {
    Art art = blankArt(static_cast<int>(ScreenFileColumns), ScreenFileLineCount);
    for (int row = 1; row <= ScreenFileLineCount; ++row) {
        const std::string& bytes = rows[static_cast<std::size_t>(row - 1)];
        for (int column = 1; column <= std::min(art.width, static_cast<int>(bytes.size())); ++column)
            art.at(row, column).character = static_cast<std::uint8_t>(bytes[static_cast<std::size_t>(column - 1)]);
    }
    return art;
}

ScreenFileRows screenRowsFromArt(const Art& art) {
    ScreenFileRows rows;
    rows.fill(std::string(ScreenFileColumns, ' '));
    for (int row = 1; row <= std::min(art.height, ScreenFileLineCount); ++row)
        for (int column = 1; column <= std::min(art.width, static_cast<int>(ScreenFileColumns)); ++column)
            rows[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column - 1)] = static_cast<char>(
                art.at(row, column).character);
    return rows;
}

}  // namespace pcs
