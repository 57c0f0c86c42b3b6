#include "commands/boxes.h"

#include "editor/editor.h"

namespace pcs {

void markSingleBox(Editor& /*editor*/) {}  // not built yet
void markDoubleBox(Editor& /*editor*/) {}  // not built yet
void markSpecialBox(Editor& /*editor*/) {}  // not built yet
void completeBox(Editor& /*editor*/) {}  // not built yet
void drawBox(Editor& /*editor*/) {}  // not built yet

}  // namespace pcs
