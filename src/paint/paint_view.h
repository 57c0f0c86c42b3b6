// The text view while paint mode runs: the canvas, repainted only on the rows
// that changed since the last pass, and the terminal's cursor on the pen's cell.
// With the half-block brush the half under the pen is shown in the inverse
// colour, on the display only.
#pragma once

#include <cstdint>
#include <optional>

namespace pcs {

struct Editor;

class PaintView {
public:
    explicit PaintView(Editor& editor);
    // At an idle point, before the wait for a key.
    void show();

private:
    void showPenHalf();

    Editor& editor_;
    std::uint64_t seenChanges_;
    std::optional<int> penHalfRow_;  // the canvas row shown with the pen's half, to paint again
};

}  // namespace pcs
