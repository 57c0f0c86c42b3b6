// The two opening pages.
#pragma once

namespace pcs {

struct Editor;

void showTitleScreens(Editor& editor);

}  // namespace pcs
