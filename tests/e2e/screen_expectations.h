// What the end-to-end tests check on the emulated terminal again and again: the
// label line of a mode in its colours, a help page's box in its colours, and the
// bytes a terminal may send that are no key at all.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

#include "support/pty_session.h"

namespace pcs::testing {

// ANSI palette indexes as the emulator reports them.
inline constexpr int Black = 0, Blue = 4, LightGrey = 7, Yellow = 11;

// What an xterm sends for the keys the tests press.
namespace key {
inline constexpr std::string_view F1 = "\x1bOP", F2 = "\x1bOQ", F3 = "\x1bOR", F4 = "\x1bOS", F6 = "\x1b[17~",
                                  F7 = "\x1b[18~", F8 = "\x1b[19~", F10 = "\x1b[21~";
inline constexpr std::string_view Up = "\x1b[A", Down = "\x1b[B", Right = "\x1b[C", Left = "\x1b[D";
inline constexpr std::string_view PgDn = "\x1b[6~", AltHome = "\x1b[1;3H", Esc = "\x1b", Enter = "\r";
}  // namespace key

// Reports, strings, mouse and focus events, broken and overlong sequences and
// invalid UTF-8: a terminal sends such things unasked, and none of it is a key.
inline constexpr std::string_view TerminalNoise =
    "\x1b[1;2;3;4;5;6;7;8;9;10;11;12;13;14;15;16;17;18;19;20;21;22;23;24;25;26;27;28;29;30;31;"
    "32;33;34;35;36;37;38;39;40;41;42;43;44;45;46;47;48;49;50;51;52;53;54;55;56;57;58;59;60x"
    "\x1b]11;rgb:0000/0000/0000\x07\x1bP1$r0m\x1b\\\x1b[I\x1b[O\x1b[M#!!\x1b[<64;3;4M\x1b[<0;3;4m"
    "\x1b[12;40R\x1b[?62;22c\x1bOz\xff\xfe";

// The ten label texts of a mode, F1 first; an empty one is a gap.
using LabelTexts = std::array<std::string_view, 10>;
inline constexpr LabelTexts MainLabels = {"Help", "File", "AltBox", "Prog", "Xing",
                                          "Draw", "Redraw", "GRPH", "Init", "Exit"};

// Row 25: each key's number light grey on black, then its label black on light
// grey, padded with blanks; a key without a label shows blanks on black.
void expectLabelLine(const PtySession& session, const LabelTexts& labels);
// Waits until row 25 reads as those labels (glyphs only), then checks it fully.
void waitForLabelLine(PtySession& session, const LabelTexts& labels);

// Every cell of the rectangle, rows and columns inclusive, in these colours; the
// foreground is checked only where a glyph shows it.
void expectColours(const PtySession& session, int top, int left, int bottom, int right, int foreground,
                   int background);

struct TemporaryDirectory {
    std::filesystem::path path;
    TemporaryDirectory();
    ~TemporaryDirectory();
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;
};

std::string fileContents(const std::filesystem::path& path);

}  // namespace pcs::testing
