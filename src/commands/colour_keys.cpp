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

namespace {

void stepColour(Editor& editor, int foregroundStep, int backgroundStep) {
    Design& d = editor.design;
    const int backgrounds = d.iceColours() ? 16 : 8;
    const int foreground = ((d.currentAttribute & 0x0F) + foregroundStep + 16) % 16;
    const int background = (((d.currentAttribute >> 4) % backgrounds) + backgroundStep + backgrounds) % backgrounds;
    d.currentAttribute = static_cast<std::uint8_t>((background << 4) | foreground);
    showColourState(editor);
    showCursor(editor);
}

}  // namespace

void nextForeground(Editor& editor) { stepColour(editor, 1, 0); }
void previousForeground(Editor& editor) { stepColour(editor, -1, 0); }
void nextBackground(Editor& editor) { stepColour(editor, 0, 1); }
void previousBackground(Editor& editor) { stepColour(editor, 0, -1); }

// A change of the design, undone as one: every cell with bit 7 looks different.
void toggleIceColours(Editor& editor) {
    editor.design.setIceColours(!editor.design.iceColours());
    showColourState(editor);
    showCursor(editor);
}

}  // namespace pcs
