// Waits that take key presses without running any handler: while an answer is
// typed, during the pause after a file message. A trapped key pressed meanwhile
// is caught as always and stays pending; its handler runs at the next dispatch
// of the loop that called the command, once the answer is complete.
// (Keyboard::waitForInput returns at once while a trap is due, which would make
// these loops spin; a Reading that waits for the buffer alone would let them go.)
#pragma once

namespace pcs {

struct Editor;

// Blocks until the keyboard buffer holds a key.
void waitForBufferedKey(Editor& editor);
// Blocks until the platform clock reaches the deadline (a Platform::now value).
void pauseUntil(Editor& editor, double deadline);

}  // namespace pcs
