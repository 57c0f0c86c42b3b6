// The text view while paint mode runs: the canvas, repainted only on the rows
// that changed since the last pass, and the terminal's cursor on the pen's cell.
#pragma once

#include <cstdint>

namespace pcs {

struct Editor;

class PaintView {
public:
    explicit PaintView(Editor& editor);
    // At an idle point, before the wait for a key.
    void show();

private:
    Editor& editor_;
    std::uint64_t seenChanges_;
};

}  // namespace pcs
