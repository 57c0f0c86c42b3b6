#include "commands/line_operations.h"

#include "editor/editor.h"

namespace pcs {

void insertLine(Editor& /*editor*/) {}  // not built yet
void deleteLine(Editor& /*editor*/) {}  // not built yet
void showRuler(Editor& /*editor*/) {}  // not built yet
void centreLine(Editor& /*editor*/) {}  // not built yet
void centreHorizontally(Editor& /*editor*/) {}  // not built yet
void centreVertically(Editor& /*editor*/) {}  // not built yet

}  // namespace pcs
