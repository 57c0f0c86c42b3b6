// The colour keys of the main and graphics modes besides Alt+A, the picker
// (attribute_picker.h): Alt+U the attribute under the cursor, Alt+I the design's
// iCE setting.
#pragma once

namespace pcs {

struct Editor;

void takeAttributeUnderCursor(Editor& editor);
void toggleIceColours(Editor& editor);

}  // namespace pcs
