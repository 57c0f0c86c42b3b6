#include "files/file_menu.h"

#include "editor/editor.h"

namespace pcs {

void fileMenu(Editor& /*editor*/) {}  // not built yet
void exitPrompt(Editor& /*editor*/) {}  // not built yet
void loadScreen(Editor& /*editor*/) {}  // not built yet

}  // namespace pcs
