// The signals the terminal back end handles. Fatal ones (TERM, HUP, INT, QUIT,
// SEGV, ABRT) run the emergency hook, restore the terminal and then die as they
// would have; TSTP restores and stops, CONT re-enters raw mode; WINCH and CONT
// wake the blocking wait through a self-pipe so the screen is repainted.
#pragma once

namespace pcs {

// Called first by a fatal signal (to save the design, say); must be async-signal-safe.
using EmergencyHook = void (*)();
void setEmergencyHook(EmergencyHook hook);

// Installs the handlers; returns the read end of the wake-up pipe, for poll().
int installTerminalSignals();
void removeTerminalSignals();

struct SignalEvents {
    bool resized = false;
    bool resumed = false;
};
// What happened since the last call; empties the wake-up pipe.
SignalEvents takeSignalEvents();

}  // namespace pcs
