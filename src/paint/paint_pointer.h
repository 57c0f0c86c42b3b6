// The mouse in paint mode: a press with the left button paints the cell under
// the pointer (both halves with the half-block brush), and a drag every cell
// it passes, joined by a line where the terminal reports cells far apart. A
// press and its drag are one stroke, one undo step, ended by the next press
// or key (liftBrush ends it).
#pragma once

namespace pcs {

struct Editor;

// Paints with the pointer events the keyboard kept since the last pass.
void paintWithPointer(Editor& editor);

}  // namespace pcs
