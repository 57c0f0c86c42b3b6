#include "graphics/special_box_menu.h"

#include "editor/editor.h"

namespace pcs {

void specialBoxMenu(Editor& /*editor*/) {}  // not built yet

}  // namespace pcs
