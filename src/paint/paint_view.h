// The text view while paint mode runs: the canvas, repainted only on the rows
// that changed since the last pass, and the terminal's cursor on the pen's cell.
// With the half-block brush the half under the pen is shown in the inverse
// colour, and an open shape as it would be drawn, on the display only.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/platform.h"

namespace pcs {

struct Editor;

class PaintView {
public:
    explicit PaintView(Editor& editor);
    // At an idle point, before the wait for a key.
    void show();

private:
    void showPenHalf();
    void showOpenShape();
    // A view row as the display shows it now.
    std::vector<Cell> shownRow(int viewRow) const;

    Editor& editor_;
    std::uint64_t seenChanges_;
    bool shownOnce_ = false;         // the first pass paints the whole view
    std::vector<int> overlaidRows_;  // canvas rows shown with the pen's half or a shape, to paint again
};

}  // namespace pcs
