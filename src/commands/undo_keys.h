// Alt+Z and Alt+Y: undo and redo of the changes to the design. The history
// itself lives with the design (model/undo_history.h); these put its cells
// back on the display, only the cells that change, and move the cursor.
#pragma once

namespace pcs {

struct Editor;

void undoChange(Editor& editor);
void redoChange(Editor& editor);

}  // namespace pcs
