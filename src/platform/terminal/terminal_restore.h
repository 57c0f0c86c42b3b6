// The way back to the terminal as the program found it, for every way out
// (normal exit, exceptions, std::terminate, fatal signals, Ctrl+Z): the saved
// termios and one precomputed byte string, kept where a signal handler can
// reach them. The one piece of process-wide state of the back end, because a
// signal handler has nothing else to go by.
#pragma once

#include <termios.h>

#include <string_view>

namespace pcs {

// Sent on entering: the private modes about to change saved (XTSAVE), alternate
// screen, autowrap off, Alt sends ESC, cursor keys in normal mode (so arrows come
// as CSI; SS3 is accepted anyway), clicks and drags with a button held reported
// (1002, or clicks alone where only 1000 is known; SGR form), bracketed paste,
// the window's title pushed on the terminal's title stack (XTWINOPS 22;0).
inline constexpr std::string_view EnterSequence =
    "\x1b[?1;7;25;1000;1002;1006;1016;1036;2004s"
    "\x1b[?1049h\x1b[?7l\x1b[?1036h\x1b[?1l\x1b[?1000h\x1b[?1002h\x1b[?1006h\x1b[?2004h\x1b[22;0t";
// The same without mouse reports, for GNU screen: while any is on, it holds a lone
// Esc until the next key arrives and hands both over as one (Alt+key).
inline constexpr std::string_view EnterSequenceWithoutMouse =
    "\x1b[?1;7;25;1000;1002;1006;1016;1036;2004s"
    "\x1b[?1049h\x1b[?7l\x1b[?1036h\x1b[?1l\x1b[?2004h\x1b[22;0t";
// Sent on leaving: plain pen, the cursor style as it was (restoreCursorStyleOnLeaving;
// the terminal's default, CSI 0 SP q, unless it said), the alternate screen cleared
// (a terminal without one shows it in place), main screen; the modes set back to
// their usual values, for terminals without XTRESTORE, then to what they were
// (XTRESTORE), and the title as it was popped off the title stack (XTWINOPS 23;0).
// Alt sending ESC is left to XTRESTORE alone: the usual value is the user's own setting.
inline constexpr std::string_view RestorePen = "\x1b[0m";
inline constexpr std::string_view DefaultCursorStyle = "\x1b[0 q";
inline constexpr std::string_view RestoreSequence =
    "\x1b[H\x1b[2J\x1b[?1049l"
    "\x1b[?2004l\x1b[?1016l\x1b[?1006l\x1b[?1002l\x1b[?1000l\x1b[?1l\x1b[?25h\x1b[?7h"
    "\x1b[?1;7;25;1000;1002;1006;1016;1036;2004r\x1b[23;0t";

// Asks for the cursor style (DECRQSS for DECSCUSR), the secondary device
// attributes (which say GNU screen or tmux), whether the pointer can be reported
// in pixels and the cell's size in them (pixel_pointer.h), then for the device attributes,
// which every terminal answers, last: the answers come in that order, so the
// last one ends the waiting for the others.
inline constexpr std::string_view StartQueries = "\x1bP$q q\x1b\\\x1b[>c\x1b[?1016$p\x1b[16t\x1b[c";
// The mouse reports of EnterSequence alone, for a change of mind once the
// multiplexer has answered.
inline constexpr std::string_view MouseReportsOn = "\x1b[?1000h\x1b[?1002h\x1b[?1006h";
inline constexpr std::string_view MouseReportsOff = "\x1b[?1006l\x1b[?1002l\x1b[?1000l";

// Which enter sequence reenterTerminal sends; call before armTerminal.
enum class MouseReports : std::uint8_t { On, Off };
void useMouseReports(MouseReports reports);

// The cursor style (DECSCUSR's number, 0-6) sent on leaving from now on; others
// keep the default. Not async-signal-safe; call it from the main thread only.
void restoreCursorStyleOnLeaving(int style);

// Sent after RestoreSequence from now on: the window's size given back, after a
// request for a 25th row that the terminal granted. Not async-signal-safe; call
// it from the main thread only.
void restoreWindowSizeOnLeaving(int rows, int columns);

// Makes restoreTerminal and reenterTerminal act on this terminal.
void armTerminal(int fd, const termios& saved, const termios& raw);
void disarmTerminal();

// How long a restore may wait for a terminal that takes no output: until all is
// written, or a bounded try (a fatal signal's handler, which must end).
enum class RestoreWait { UntilWritten, Bounded };
// Async-signal-safe (write() and tcsetattr() only); does nothing when the terminal
// is already restored or was never armed.
void restoreTerminal(RestoreWait wait = RestoreWait::UntilWritten);
// Raw mode and the enter sequence again, after a stop; async-signal-safe too.
void reenterTerminal();

// Writes all of the bytes, going on after a signal; async-signal-safe. A terminal
// that is gone ends the writing (its hang-up signal ends the program).
void writeToTerminal(int fd, std::string_view bytes);
// Writes what it can within about that many milliseconds, and gives up then;
// async-signal-safe. The descriptor's flags are as before afterwards.
void writeWithoutBlocking(int fd, std::string_view bytes, int milliseconds);

}  // namespace pcs
