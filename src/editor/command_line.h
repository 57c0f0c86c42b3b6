// The command line as pure rules: the program's arguments become the command
// tail, the tail becomes the command words, and --help / --version become the
// text printed instead of starting the editor.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "model/file_state.h"

namespace pcs {

using CommandWordList = std::array<std::string, CommandWordSlots>;

// The arguments after the program name joined by single blanks (an argument
// keeps the blanks inside it), leading blanks removed. Letters keep their case:
// the file system tells upper from lower case, so an upper-cased name would miss
// the file.
std::string commandTailFromArguments(int argc, const char* const argv[]);

// Every blank of the tail ends a word, a run of n blanks giving n - 1 empty words
// and each trailing blank one more; words past the last slot are dropped. A first
// word of two or more characters is the file name and moves to slot 1; a
// one-character first word is an option letter and leaves the name in slot 1.
CommandWordList commandWordsFromTail(std::string_view tail);

// "--help" or "--version" as the first argument: the text to print before
// exiting. Anything else starts the editor: nothing.
std::optional<std::string> informationalOutput(int argc, const char* const argv[]);

}  // namespace pcs
