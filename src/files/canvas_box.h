// Alt+S, the canvas box: in the prompt box, one question after the other, the
// canvas's size (COLUMNSxROWS), the SAUCE title, author and group a save
// writes, and the row and column to go to, each shown as it is now (Enter
// keeps it; an empty answer ends the box). A size that drops cells that are
// not blank asks first, saying how many. A resize is one undo step, and so is
// a change of the SAUCE names.
#pragma once

namespace pcs {

struct Editor;

void canvasBox(Editor& editor);

}  // namespace pcs
