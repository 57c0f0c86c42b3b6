#include "commands/intersections.h"

#include "editor/editor.h"

namespace pcs {

void intersectionKey(Editor& /*editor*/) {}  // not built yet

}  // namespace pcs
