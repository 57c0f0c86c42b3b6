// Floating blocks: a block lifted by Move, or the clipboard pasted, floats over
// the design with its top-left corner at the cursor until Enter stamps it. A
// lifted block is put down once, its old place blanked in the same undo step; a
// pasted one floats on after each stamp. Esc puts a lifted block back and drops
// a pasted one, changing nothing.
#pragma once

#include "model/block_state.h"

namespace pcs {

struct Editor;

void liftBlock(Editor& editor);
// False when the clipboard is empty.
bool floatClipboard(Editor& editor);
void stampFloatingBlock(Editor& editor);
void dropFloatingBlock(Editor& editor);
// t and u: the floating block transparent or opaque, stamped under or over.
void toggleTransparent(Editor& editor);
void toggleUnder(Editor& editor);
// Whether the floating block's cell shows (and is stamped) over the design's cell.
bool floatingCellCovers(const FloatingBlock& floating, Cell blockCell, Cell designCell);
// The labels of a floating block: what Enter, Esc, t and u do.
void showFloatingLabels(Editor& editor);

}  // namespace pcs
