// XBin files compressed by hand, run by run as the format describes them: rows
// with runs of every kind, and a stretch of blanks as two runs where one would
// do, bytes no compressor of ours makes, so that a row written back as it was
// read shows.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "formats/art.h"

namespace pcs::testing {

// The runs of a file being made, and the cells they hold.
struct XBinRuns {
    std::string bytes;
    std::vector<Cell> cells;

    void repeatBoth(int count, Cell cell);
    void repeatCharacter(std::uint8_t character, const std::vector<std::uint8_t>& attributes);
    void repeatAttribute(std::uint8_t attribute, const std::string& characters);
    void plain(const std::vector<Cell>& cells);
};

struct CompressedXBin {
    std::string bytes;                   // header, then the runs
    std::vector<std::size_t> rowStarts;  // where each row's runs start, and where the last row's end
    Art art;                             // the cells they hold
};

// The header of an XBin of width x height compressed cells, with `flags` besides.
std::string compressedXBinHeader(int width, int height, int flags);

// 80 columns and `height` rows, iCE colours, no palette, font or SAUCE record.
CompressedXBin compressedXBin(int height);

}  // namespace pcs::testing
