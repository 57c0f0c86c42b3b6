// What an xterm sends for the keys the end-to-end tests press, by the names the
// rig and the key table use. Each entry is checked against the program's own
// table of key sequences, so the two cannot drift.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace pcs::testing {

struct TerminalKey {
    std::string_view name;   // as parseKeyName reads it
    std::string_view bytes;  // what the terminal sends
};

inline constexpr auto TerminalKeys = std::to_array<TerminalKey>({
    {"F1", "\x1bOP"},          {"F2", "\x1bOQ"},   {"F3", "\x1bOR"},    {"F4", "\x1bOS"},    {"F5", "\x1b[15~"},
    {"F6", "\x1b[17~"},        {"F7", "\x1b[18~"}, {"F8", "\x1b[19~"},  {"F9", "\x1b[20~"},  {"F10", "\x1b[21~"},
    {"Up", "\x1b[A"},          {"Down", "\x1b[B"}, {"Right", "\x1b[C"}, {"Left", "\x1b[D"},  {"Home", "\x1b[H"},
    {"End", "\x1b[F"},         {"Ins", "\x1b[2~"}, {"Del", "\x1b[3~"},  {"PgUp", "\x1b[5~"}, {"PgDn", "\x1b[6~"},
    {"Alt+Home", "\x1b[1;3H"}, {"Esc", "\x1b"},    {"Enter", "\r"},     {"Space", " "},
});

// The bytes of one named key; throws for a name not in the table.
std::string_view terminalKey(std::string_view name);
// The bytes of blank-separated key names: "F2 Down Down".
std::string terminalKeys(std::string_view names);

namespace key {
inline const std::string_view F1 = terminalKey("F1"), F2 = terminalKey("F2"), F3 = terminalKey("F3"),
                              F4 = terminalKey("F4"), F6 = terminalKey("F6"), F7 = terminalKey("F7"),
                              F8 = terminalKey("F8"), F10 = terminalKey("F10");
inline const std::string_view Up = terminalKey("Up"), Down = terminalKey("Down"), Right = terminalKey("Right"),
                              Left = terminalKey("Left");
inline const std::string_view PgDn = terminalKey("PgDn"), AltHome = terminalKey("Alt+Home"), Esc = terminalKey("Esc"),
                              Enter = terminalKey("Enter");
}  // namespace key

// Reports, strings, mouse and focus events (the wheel, which moves the cursor,
// left out), broken and overlong sequences and
// invalid UTF-8: a terminal sends such things unasked, and none of it is a key.
inline constexpr std::string_view TerminalNoise =
    "\x1b[1;2;3;4;5;6;7;8;9;10;11;12;13;14;15;16;17;18;19;20;21;22;23;24;25;26;27;28;29;30;31;"
    "32;33;34;35;36;37;38;39;40;41;42;43;44;45;46;47;48;49;50;51;52;53;54;55;56;57;58;59;60x"
    "\x1b]11;rgb:0000/0000/0000\x07\x1bP1$r0m\x1b\\\x1b[I\x1b[O\x1b[M#!!\x1b[<0;3;4m"
    "\x1b[12;40R\x1b[?62;22c\x1bOz\xff\xfe";

}  // namespace pcs::testing
