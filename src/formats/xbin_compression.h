// XBin's run-length compression of cells. A run is a byte, two bits saying what
// it repeats (nothing, the character, the attribute or both) and six the count
// less one, so 1 to 64 cells, then the bytes that make them. The runs go a row
// at a time: none goes past the end of its row. Pure.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "disk/sink_buffer.h"
#include "formats/art.h"

namespace pcs {

inline constexpr std::size_t LargestXBinRun = 64;

struct XBinCellsRead {
    std::string problem;     // what is wrong with the runs; empty when none is
    std::size_t used = 0;    // the bytes the cells took
    bool withinRows = true;  // every run ended within its row
};

// All of `cells`, `width` a row, from the runs at the start of `data`.
XBinCellsRead decompressXBinCells(std::string_view data, int width, std::vector<Cell>& cells);

// One row from the runs of `data` at `at`, moved past them; false when they
// are cut short or do not end at the row's end.
bool decompressXBinRow(std::string_view data, std::size_t& at, std::span<Cell> row);

// The row compressed anew onto `out`: repeated character and attribute from two
// cells on, a repeated character or attribute from three, else cells as they are.
void compressXBinRow(std::span<const Cell> row, std::string& out);

// Every row of the art: as its CompressedCells has it when the row's cells are
// those, else compressed anew.
void compressXBinCells(const Art& art, SinkBuffer& out);

}  // namespace pcs
