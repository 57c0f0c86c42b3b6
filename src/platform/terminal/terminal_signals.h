// The signals the terminal back end handles. Every signal whose default action
// ends the process (but KILL and STOP) runs the emergency hook first (after a
// hang-up the terminal may be gone: save before trying it), restores the
// terminal, writes the hook's report on stderr and then dies as it would have;
// the handlers run on an alternate stack, so a stack overflow reaches them too,
// and nothing they write to the terminal may block them for long. XFSZ is
// ignored, so a file-size limit is an error of write(). TSTP restores and stops,
// CONT re-enters raw mode; WINCH and CONT wake the blocking wait through a
// self-pipe so the screen is repainted.
#pragma once

namespace pcs {

// Called first by a fatal signal to save the design; returns the line to write on
// stderr once the terminal is restored (where the design is), or nullptr. Must
// be async-signal-safe.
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
