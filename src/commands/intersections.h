// F5: the next letter becomes a line junction at the cursor.
#pragma once

namespace pcs {

struct Editor;

void intersectionKey(Editor& editor);

}  // namespace pcs
