// F10 in the main mode: "Have You Saved (Y/N):". Only "y" or "Y" ends
// the program (the screen cleared, ExitProgram thrown for main to restore the
// terminal); any other answer, the empty one included, becomes a save.
#pragma once

namespace pcs {

struct Editor;

void exitPrompt(Editor& editor);

}  // namespace pcs
