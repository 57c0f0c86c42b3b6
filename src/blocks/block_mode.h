// The block mode: Alt+B marks a corner at the cursor, the arrows or a click put
// the cursor on the other, and the commands of the label line (or their letters)
// work on the rectangle between; Alt+P floats the clipboard at the cursor. The
// mode is a wait loop inside the command that started it: the calling mode's
// traps, handlers and labels are kept and come back when it ends.
#pragma once

namespace pcs {

struct Editor;

// Alt+B in the main and the graphics mode.
void blockMode(Editor& editor);
// Alt+P there: the bell when the clipboard is empty.
void pasteBlock(Editor& editor);

}  // namespace pcs
