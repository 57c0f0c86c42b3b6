// Paint mode: brushes (half-block, shade, character, colour) applied with a
// pen that the arrows move, freehand strokes, the colour keys. Like block mode
// it is a wait loop inside the command that started it, with its own key
// table and label line; the calling mode's keyboard comes back when it ends.
#pragma once

namespace pcs {

struct Editor;

// Alt+D in the main and the graphics mode.
void paintMode(Editor& editor);

}  // namespace pcs
