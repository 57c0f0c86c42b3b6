/*
 * Measures a line of letters, saves the design's cells beneath it and draws the letters over them.
 * beginLine must run first, because drawLine rebuilds every cell of the saved area from that copy
 * and never alters it, so a line that got shorter uncovers what was there.
 */
#include "lettering/lettered_lines.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <optional>

#include "model/design.h"

namespace pcs {

int tallestGlyph(const LetterFont& font, std::string_view text) {
    int tallest = 0;
    for (char ch : text) {
        const auto byte = static_cast<unsigned char>(ch);
        const auto capital = static_cast<unsigned char>(std::toupper(byte));
        const std::optional<Glyph>& glyph = font.glyphs[byte] ? font.glyphs[byte] : font.glyphs[capital];
        if (glyph) tallest = std::max(tallest, glyph->height);
    }
    // An empty line, or one whose characters all lack glyphs, still gets a usable height.
    return tallest > 0 ? tallest : font.height;
}

LineUnderWay beginLine(const Design& design, int row, int col, int fontHeight) {
    LineUnderWay line{.row = row, .col = col, .cursorRow = row, .cursorCol = col};
    // Cut at the bottom edge: in a design of 25 rows, a font of 6 rows begun at row 23 saves 3.
    line.rows = std::clamp(fontHeight, 0, design.rows() - row + 1);
    line.columns = design.columns() - col + 1;
    line.under.reserve(static_cast<std::size_t>(line.rows) * static_cast<std::size_t>(line.columns));
    for (int r = 0; r < line.rows; ++r)
        for (int c = 0; c < line.columns; ++c) line.under.push_back(design.cell(row + r, col + c));
    return line;
}

void drawLine(Design& design, LineUnderWay& line, const LetteredLine& lettered) {
    std::vector<Cell> rowCells(static_cast<std::size_t>(line.columns));
    for (int r = 0; r < line.rows; ++r) {
        for (int c = 0; c < line.columns; ++c) {
            const auto at = static_cast<std::size_t>(r) * static_cast<std::size_t>(line.columns) +
                            static_cast<std::size_t>(c);
            const bool inLetters = r < lettered.height && c < lettered.width;
            // The saved cells and the letters have different widths, so each needs its own index.
            const auto letteredAt = static_cast<std::size_t>(r) * static_cast<std::size_t>(lettered.width) +
                                    static_cast<std::size_t>(c);
            rowCells[static_cast<std::size_t>(c)] = inLetters && lettered.drawn[letteredAt] ? lettered.cells[letteredAt]
                                                                                            : line.under[at];
        }
        design.storeCells(line.row + r, line.col, rowCells);
    }
}

}  // namespace pcs
