// Start-up: the command words, the title pages, then the reset block (which F9
// runs again) and the main loop.
#pragma once

#include "editor/command_line.h"

namespace pcs {

struct Editor;

// The state that the reset block sets, and the empty design on the display.
void resetEditor(Editor& editor);
// Runs the editor until the program ends (ExitProgram propagates to the caller).
[[noreturn]] void runEditor(Editor& editor, const CommandWordList& commandWords);
// The reset block and the main loop, starting over at every F9.
[[noreturn]] void runFromResetBlock(Editor& editor);

}  // namespace pcs
