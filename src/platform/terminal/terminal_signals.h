// The signals the terminal back end handles. Fatal ones (TERM, HUP, INT, QUIT,
// SEGV, ABRT, BUS, FPE) run the emergency hook first (after a hang-up the terminal
// may be gone: save before trying it), restore the terminal, report what the
// hook saved on stderr and then die as they would have; TSTP restores and stops, CONT re-enters raw mode; WINCH and CONT
// wake the blocking wait through a self-pipe so the screen is repainted.
#pragma once

namespace pcs {

// Called first by a fatal signal to save the design; returns the path it wrote,
// or nullptr. Must be async-signal-safe.
using EmergencyHook = const char* (*)();
void setEmergencyHook(EmergencyHook hook);

// Installs the handlers; returns the read end of the wake-up pipe, for poll().
int installTerminalSignals();
void removeTerminalSignals();

// Ends the program at the user's word where it cannot run (the terminal is too
// small): the emergency hook saves a changed design, the terminal is restored,
// the saved file is named on stderr, and the program exits with status 0.
[[noreturn]] void leaveSavingFirst();

struct SignalEvents {
    bool resized = false;
    bool resumed = false;
};
// What happened since the last call; empties the wake-up pipe.
SignalEvents takeSignalEvents();

}  // namespace pcs
