// The mouse in paint mode: a press with the left button paints the cell under
// the pointer (both halves with the half-block brush, or the half under it
// where the terminal reports pixels), and a drag every cell or half it passes,
// joined by a line where the terminal reports points far apart; the right
// button paints blank the same way. A press and its drag are one stroke, one
// undo step, ended by the release, the next press or a key (liftBrush ends it).
// While a shape is open, the left button places it instead: the press starts
// it under the pointer, the drag moves its end, the release draws it.
#pragma once

namespace pcs {

struct Editor;

// Paints with the pointer events the keyboard kept since the last pass.
void paintWithPointer(Editor& editor);

// While it lives, clicks say the half of the cell under the pointer where the terminal can.
class PointerHalvesWanted {
public:
    explicit PointerHalvesWanted(Editor& editor);
    ~PointerHalvesWanted();
    PointerHalvesWanted(const PointerHalvesWanted&) = delete;
    PointerHalvesWanted& operator=(const PointerHalvesWanted&) = delete;

private:
    Editor& editor_;
};

}  // namespace pcs
