#include "files/help_pages.h"

#include "editor/editor.h"

namespace pcs {

void mainHelp(Editor& /*editor*/) {}  // not built yet
void fileMenuHelp(Editor& /*editor*/) {}  // not built yet
void graphicsHelp(Editor& /*editor*/) {}  // not built yet
void lineDrawHelp(Editor& /*editor*/) {}  // not built yet

}  // namespace pcs
