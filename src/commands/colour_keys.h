// The colour keys of the main and graphics modes besides Alt+A, the picker
// (attribute_picker.h): Alt+U the attribute under the cursor, Alt+I the design's
// iCE setting, the Alt+arrows stepping the colours.
#pragma once

namespace pcs {

struct Editor;

void takeAttributeUnderCursor(Editor& editor);
// Alt+Up, Alt+Down: the foreground through 0-15, wrapping. Alt+Left, Alt+Right:
// the background through 0-7 (0-15 with iCE colours), never setting blink.
void nextForeground(Editor& editor);
void previousForeground(Editor& editor);
void nextBackground(Editor& editor);
void previousBackground(Editor& editor);
void toggleIceColours(Editor& editor);

}  // namespace pcs
