// Floating blocks: a block lifted by Move, or the clipboard pasted, floats over
// the design with its top-left corner at the cursor until Enter stamps it. A
// lifted block is put down once, its old place blanked in the same undo step; a
// pasted one floats on after each stamp. Esc puts a lifted block back and drops
// a pasted one, changing nothing.
#pragma once

namespace pcs {

struct Editor;

void liftBlock(Editor& editor);
// False when the clipboard is empty.
bool floatClipboard(Editor& editor);
void stampFloatingBlock(Editor& editor);
void dropFloatingBlock(Editor& editor);

}  // namespace pcs
