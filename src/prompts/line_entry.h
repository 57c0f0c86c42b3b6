// The typing of one answer line at the cursor.
#pragma once

#include <string>

namespace pcs {

struct Editor;

// Characters 32-255 echo as typed; Backspace takes the last one back; Esc clears
// the line; Enter ends it and moves the cursor to column 1 of the next row
// (scrolling on row 24). Other control characters and extended keys are ignored.
// The entry stays on the row it started on: at most as many characters as there
// are columns left of column 80 (so the echo never wraps or scrolls and Backspace
// always finds its character); a key beyond that is ignored.
// No trap catches a key while the line is typed (Keyboard::TrapsSuspended):
// function keys, arrows and the modes' user keys reach the entry as keys and
// are ignored, so no command runs over the prompt while it reads.
std::string readTypedLine(Editor& editor);

}  // namespace pcs
