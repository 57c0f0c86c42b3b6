// The file menu (F2 in the main mode): a mode with its own keys (Help,
// Save, Load, Dir, Main) whose loop runs until one of its commands ends it.
// It reads no keys itself: a typed character waits in the buffer for the main loop.
// The commands the main loop and start-up bind from here live in their own files.
#pragma once

#include "files/exit_prompt.h"
#include "files/save_load.h"

namespace pcs {

struct Editor;

void fileMenu(Editor& editor);
// F10 in the file menu: the menu ends, the main keys come back; nothing is redrawn.
void leaveFileMenu(Editor& editor);

}  // namespace pcs
