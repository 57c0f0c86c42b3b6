#include "graphics/graphics_mode.h"

#include "editor/editor.h"

namespace pcs {

void loadGraphicsSets(Editor& /*editor*/) {}  // not built yet
void toggleGraphicsMode(Editor& /*editor*/) {}  // not built yet
void leaveGraphicsMode(Editor& /*editor*/) {}  // not built yet
void applyGraphicsBindings(Editor& /*editor*/) {}  // not built yet

}  // namespace pcs
