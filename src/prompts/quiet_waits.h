// The pause after a file message: a timed wait that reads no key and runs no
// handler, so a trapped key pressed meanwhile is caught as always and stays
// pending until the command has finished; other keys wait in the buffer (15 at
// most), and a paste is refused.
#pragma once

namespace pcs {

struct Editor;

// Blocks until the platform clock reaches the deadline (a Platform::now value).
void pauseUntil(Editor& editor, double deadline);

}  // namespace pcs
