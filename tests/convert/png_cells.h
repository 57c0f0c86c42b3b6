// A PNG of text cells read back cell by cell: the set of colours each 8x16 cell
// shows, so that two pictures drawn with different fonts can be compared by
// their colours alone.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "formats/pc_colours.h"

namespace pcs::testing {

using CellColours = std::vector<std::set<std::uint32_t>>;  // row after row

struct PngCells {
    int columns = 0, rows = 0;
    CellColours colours;  // empty when the file is no PNG of whole cells
};

// Every pixel as red, green and blue bytes, row after row; empty when the
// file is no PNG.
struct PngPixels {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgb;
};
PngPixels pngPixels(const std::string& path);

PngCells pngCells(const std::string& path);
// The cells of a picture of this size; empty when it has another.
CellColours cellColours(const std::string& path, int columns, int rows);

std::uint32_t packedColour(const Rgb& colour);

// The cells whose colours differ, as "row,column (ours ..., theirs ...)" for the
// first few, after their count; empty when none does.
std::string cellDifferences(const CellColours& ours, const CellColours& theirs, int columns);

}  // namespace pcs::testing
