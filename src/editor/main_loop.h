// The main edit loop and the main key bindings: typed characters go into the
// design at the cursor, a few extended keys are read by the loop itself, and
// everything else arrives through key traps.
#pragma once

namespace pcs {

struct Editor;

void bindMainKeys(Editor& editor);
// One pass of the loop; mainLoop runs passes for the rest of the program.
void mainLoopPass(Editor& editor);
[[noreturn]] void mainLoop(Editor& editor);
// F9: abandon the running command and start over at the reset block.
[[noreturn]] void initEditor(Editor& editor);

}  // namespace pcs
