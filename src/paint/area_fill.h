// F6: the area connected four-way to the pen's point that equals it, painted
// with the current brush. The area is found by a scanline walk with an
// explicit stack into a bitmap, one bit a point: no recursion, and no copy of
// the canvas (a 1000 x 10000 canvas costs 1.25 MB of bits, 2.5 MB in halves).
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "paint/paint_points.h"

namespace pcs {

struct Editor;

// One bit for each point of a rows x columns grid.
class PointBitmap {
public:
    PointBitmap(int rows, int columns)
        : columns_(columns), bits_(static_cast<std::size_t>(rows) * static_cast<std::size_t>(columns)) {}
    bool has(PaintPoint point) const { return bits_[index(point)]; }
    void add(PaintPoint point) { bits_[index(point)] = true; }

private:
    std::size_t index(PaintPoint point) const {
        return static_cast<std::size_t>(point.row - 1) * static_cast<std::size_t>(columns_) +
               static_cast<std::size_t>(point.column - 1);
    }
    int columns_;
    std::vector<bool> bits_;
};

// The points connected four-way to `seed` for which `inArea` holds (it holds for the seed).
PointBitmap connectedArea(int rows, int columns, PaintPoint seed, const std::function<bool(PaintPoint)>& inArea);

void fillAtPen(Editor& editor);

}  // namespace pcs
