// The character and box menu that chooses the special box.
#pragma once

namespace pcs {

struct Editor;

void specialBoxMenu(Editor& editor);

}  // namespace pcs
