#include "platform/terminal/key_sequences.h"

#include <array>

#include "platform/pc_keys.h"

namespace pcs {
namespace {

constexpr std::uint8_t Shift = WithShift, Ctrl = WithCtrl, CtrlShift = WithCtrl | WithShift;
constexpr TerminalFamily St = TerminalFamily::St, Rxvt = TerminalFamily::Rxvt;

// Grouped by where the encodings come from; every terminal gets every shared group, since
// TERM says little about what a terminal (or a multiplexer in between) really sends. Only
// forms that mean another key elsewhere are tied to a family.
// clang-format off
constexpr auto Sequences = std::to_array<KeySequence>({
    // Cursor keys: CSI in normal mode, SS3 in application mode (xterm, tmux, screen, kitty).
    {"\x1b[A", "Up"}, {"\x1b[B", "Down"}, {"\x1b[C", "Right"}, {"\x1b[D", "Left"},
    {"\x1bOA", "Up"}, {"\x1bOB", "Down"}, {"\x1bOC", "Right"}, {"\x1bOD", "Left"},

    // Home and End: xterm CSI/SS3 H and F, VT220 CSI 1~ and 4~ (tmux, screen, Linux console),
    // rxvt CSI 7~ and 8~.
    {"\x1b[H", "Home"}, {"\x1bOH", "Home"}, {"\x1b[1~", "Home"}, {"\x1b[7~", "Home"},
    {"\x1b[F", "End"}, {"\x1bOF", "End"}, {"\x1b[4~", "End"}, {"\x1b[8~", "End"},

    // The editing keys (VT220).
    {"\x1b[2~", "Ins"}, {"\x1b[3~", "Del"}, {"\x1b[5~", "PgUp"}, {"\x1b[6~", "PgDn"},

    // F1-F4: SS3 (xterm), CSI with a modifier (xterm, kitty), CSI n~ (rxvt, putty).
    {"\x1bOP", "F1"}, {"\x1bOQ", "F2"}, {"\x1bOR", "F3"}, {"\x1bOS", "F4"},
    {"\x1b[P", "F1"}, {"\x1b[Q", "F2"}, {"\x1b[R", "F3"}, {"\x1b[S", "F4"},
    {"\x1b[11~", "F1"}, {"\x1b[12~", "F2"}, {"\x1b[13~", "F3"}, {"\x1b[14~", "F4"},

    // F1-F5 on the Linux console.
    {"\x1b[[A", "F1"}, {"\x1b[[B", "F2"}, {"\x1b[[C", "F3"}, {"\x1b[[D", "F4"}, {"\x1b[[E", "F5"},

    // F5-F12 (VT220 numbering, with its gaps).
    {"\x1b[15~", "F5"}, {"\x1b[17~", "F6"}, {"\x1b[18~", "F7"}, {"\x1b[19~", "F8"},
    {"\x1b[20~", "F9"}, {"\x1b[21~", "F10"}, {"\x1b[23~", "F11"}, {"\x1b[24~", "F12"},

    // Back-tab and the application keypad's Enter.
    {"\x1b[Z", "Tab", Shift}, {"\x1bOM", "Enter"},

    // rxvt: $ adds Shift and ^ adds Ctrl to the editing keys; lower-case arrows are
    // Shift (CSI) and Ctrl (SS3).
    {"\x1b[2$", "Ins", Shift}, {"\x1b[3$", "Del", Shift}, {"\x1b[5$", "PgUp", Shift},
    {"\x1b[6$", "PgDn", Shift}, {"\x1b[7$", "Home", Shift}, {"\x1b[8$", "End", Shift},
    {"\x1b[2^", "Ins", Ctrl}, {"\x1b[3^", "Del", Ctrl}, {"\x1b[5^", "PgUp", Ctrl},
    {"\x1b[6^", "PgDn", Ctrl}, {"\x1b[7^", "Home", Ctrl}, {"\x1b[8^", "End", Ctrl},
    {"\x1b[a", "Up", Shift}, {"\x1b[b", "Down", Shift}, {"\x1b[c", "Right", Shift}, {"\x1b[d", "Left", Shift},
    {"\x1bOa", "Up", Ctrl}, {"\x1bOb", "Down", Ctrl}, {"\x1bOc", "Right", Ctrl}, {"\x1bOd", "Left", Ctrl},
    // rxvt: @ adds Ctrl+Shift; ^ is Ctrl on the F-keys too.
    {"\x1b[2@", "Ins", CtrlShift}, {"\x1b[3@", "Del", CtrlShift}, {"\x1b[5@", "PgUp", CtrlShift},
    {"\x1b[6@", "PgDn", CtrlShift}, {"\x1b[7@", "Home", CtrlShift}, {"\x1b[8@", "End", CtrlShift},
    {"\x1b[11^", "F1", Ctrl}, {"\x1b[12^", "F2", Ctrl}, {"\x1b[13^", "F3", Ctrl}, {"\x1b[14^", "F4", Ctrl},
    {"\x1b[15^", "F5", Ctrl}, {"\x1b[17^", "F6", Ctrl}, {"\x1b[18^", "F7", Ctrl}, {"\x1b[19^", "F8", Ctrl},
    {"\x1b[20^", "F9", Ctrl}, {"\x1b[21^", "F10", Ctrl},
    // rxvt numbers Shift+F1-F10 on after F10 (23~ is F11 elsewhere), Ctrl+Shift the same with ^;
    // Shift+F11/F12 end in $ and Ctrl+Shift+F11/F12 in @.
    {"\x1b[23~", "F1", Shift, Rxvt}, {"\x1b[24~", "F2", Shift, Rxvt}, {"\x1b[25~", "F3", Shift, Rxvt},
    {"\x1b[26~", "F4", Shift, Rxvt}, {"\x1b[28~", "F5", Shift, Rxvt}, {"\x1b[29~", "F6", Shift, Rxvt},
    {"\x1b[31~", "F7", Shift, Rxvt}, {"\x1b[32~", "F8", Shift, Rxvt}, {"\x1b[33~", "F9", Shift, Rxvt},
    {"\x1b[34~", "F10", Shift, Rxvt}, {"\x1b[23$", "F11", Shift, Rxvt}, {"\x1b[24$", "F12", Shift, Rxvt},
    {"\x1b[23^", "F1", CtrlShift, Rxvt}, {"\x1b[24^", "F2", CtrlShift, Rxvt},
    {"\x1b[25^", "F3", CtrlShift, Rxvt}, {"\x1b[26^", "F4", CtrlShift, Rxvt},
    {"\x1b[28^", "F5", CtrlShift, Rxvt}, {"\x1b[29^", "F6", CtrlShift, Rxvt},
    {"\x1b[31^", "F7", CtrlShift, Rxvt}, {"\x1b[32^", "F8", CtrlShift, Rxvt},
    {"\x1b[33^", "F9", CtrlShift, Rxvt}, {"\x1b[34^", "F10", CtrlShift, Rxvt},
    {"\x1b[23@", "F11", CtrlShift, Rxvt}, {"\x1b[24@", "F12", CtrlShift, Rxvt},

    // st outside keypad application mode sends the VT100's editing commands for its editing
    // keys, and the same for Home, Ins and Del whatever Ctrl or Alt is held. Ctrl+Ins, Ctrl+Del,
    // Ctrl+End and Shift+End still come through, and no command uses them: they stand in for
    // the lost Alt+Ins, Alt+Del, Ctrl+Home and Alt+Home.
    {"\x1b[P", "Del", 0, St}, {"\x1b[4h", "Ins", 0, St}, {"\x1b[2K", "Del", Shift, St},
    {"\x1b[4l", "Ins", Shift, St}, {"\x1b[2J", "Home", Shift, St},
    {"\x1b[L", "Ins", WithAlt, St}, {"\x1b[M", "Del", WithAlt, St},
    {"\x1b[J", "Home", Ctrl, St}, {"\x1b[K", "Home", WithAlt, St},

    // The numeric keypad in application mode (SS3), left on by a program before.
    {"\x1bOp", "0"}, {"\x1bOq", "1"}, {"\x1bOr", "2"}, {"\x1bOs", "3"}, {"\x1bOt", "4"},
    {"\x1bOu", "5"}, {"\x1bOv", "6"}, {"\x1bOw", "7"}, {"\x1bOx", "8"}, {"\x1bOy", "9"},
    {"\x1bOn", "."}, {"\x1bOl", ","}, {"\x1bOk", "=", Shift}, {"\x1bOm", "-"}, {"\x1bOj", "8", Shift},
    {"\x1bOo", "/"},
});
// clang-format on

}  // namespace

TerminalFamily terminalFamilyOf(std::string_view term) {
    if (term == "st" || term.starts_with("st-")) return TerminalFamily::St;
    if (term.starts_with("rxvt")) return TerminalFamily::Rxvt;
    return TerminalFamily::Other;
}

const KeySequence* findKeySequence(std::string_view bytes, TerminalFamily family) {
    const KeySequence* shared = nullptr;
    for (const KeySequence& sequence : Sequences) {
        if (sequence.bytes != bytes) continue;
        if (sequence.only == family) return &sequence;
        if (!sequence.only && !shared) shared = &sequence;
    }
    return shared;
}

}  // namespace pcs
