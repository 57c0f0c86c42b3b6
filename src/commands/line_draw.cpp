#include "commands/line_draw.h"

#include "editor/editor.h"

namespace pcs {

void lineDrawMode(Editor& /*editor*/) {}  // not built yet

}  // namespace pcs
