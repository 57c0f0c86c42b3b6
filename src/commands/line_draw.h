// The line draw mode: while the pen is down the arrows draw single or double
// lines and pick their corners themselves; while it is up they move the cursor.
// It runs its own wait loop inside F6 and discards every typed key.
#pragma once

namespace pcs {

struct Editor;

void lineDrawMode(Editor& editor);
void toggleLineType(Editor& editor);
void togglePen(Editor& editor);
// Each writes the cell it leaves, then steps the cursor with the step rules.
void drawUp(Editor& editor);
void drawLeft(Editor& editor);
void drawRight(Editor& editor);
void drawDown(Editor& editor);

}  // namespace pcs
