// The handlers of the key traps and the one place that runs them: the keyboard
// says which trap is due, the editor's handler table says what it does.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "console/keyboard.h"

namespace pcs {

struct Editor;
using TrapHandler = void (*)(Editor&);

struct TrapHandlers {
    std::array<TrapHandler, TrapCount> handler{};

    void bind(int trap, TrapHandler command) { handler[trap - 1] = command; }
};

// Runs every due trap's handler, each held while it runs (a press meanwhile
// marks it pending again), in the order the traps became due.
void dispatchTraps(Editor& editor);

// What a wait for a key does when a paste comes: reads it as keys, or stops
// with no key and leaves the paste whole in the buffer.
enum class AtAPaste : std::uint8_t { Read, Stop };

// The next key as readKey gives it; pending traps are dispatched meanwhile, so
// trapped keys keep running their commands while the caller waits.
std::string readUntrappedKey(Editor& editor, AtAPaste atAPaste = AtAPaste::Read);

// Any key ends the wait, ordinary or extended, and is used up; pending traps are
// dispatched meanwhile, as in every waiting loop. A paste is refused.
PolledKey waitAnyKey(Editor& editor);

}  // namespace pcs
