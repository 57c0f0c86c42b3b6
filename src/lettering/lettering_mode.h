// The lettering mode: Alt+L puts up the list of the fonts found; Enter takes
// the highlighted one, and then typed letters are drawn in it at the cursor,
// each one undo step. The mode is a wait loop inside the command that started
// it: the calling mode's traps, handlers and labels come back when it ends,
// with what was lettered kept.
#pragma once

namespace pcs {

struct Editor;

// Alt+L in the main and the graphics mode.
void letteringMode(Editor& editor);

}  // namespace pcs
