#include "editor/title_screens.h"

#include "editor/editor.h"

namespace pcs {

void showTitleScreens(Editor& /*editor*/) {}  // not built yet

}  // namespace pcs
