// What the art readers' fuzz targets require of any art a reader gives.
#pragma once

#include <cstddef>

#include "formats/art.h"
#include "fuzz_support.h"

namespace pcs::fuzz {

// A size within the limits, width x height cells, and no more of them than
// `mostCells`, what the input's bytes can describe.
inline void requireArtWithin(const Art& art, std::size_t mostCells) {
    require(art.width >= 1 && art.width <= LargestArtWidth, "the width is within the limits");
    require(art.height >= 1 && art.height <= LargestArtHeight, "the height is within the limits");
    require(art.cells.size() == static_cast<std::size_t>(art.width) * static_cast<std::size_t>(art.height),
            "width x height cells");
    require(art.cells.size() <= mostCells, "no more cells than the bytes can describe");
}

}  // namespace pcs::fuzz
