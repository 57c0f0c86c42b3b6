#include "commands/colour_keys.h"

#include "model/editor.h"

namespace pcs {

// The current attribute is no part of the design: only the mark and the pen change.
void takeAttributeUnderCursor(Editor& editor) {
    Design& d = editor.design;
    d.currentAttribute = d.cell(d.CursorRow, d.CursorCol).attribute;
    showColourState(editor);
    showCursor(editor);
}

// A change of the design, undone as one: every cell with bit 7 looks different.
void toggleIceColours(Editor& editor) {
    editor.design.setIceColours(!editor.design.iceColours());
    showColourState(editor);
    showCursor(editor);
}

}  // namespace pcs
