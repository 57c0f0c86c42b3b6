// The command line as pure rules: the program's arguments become the command
// words, and --help / --version become the text printed instead of starting the
// editor.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "formats/art_columns.h"
#include "formats/art_size.h"
#include "model/file_state.h"

namespace pcs {

using CommandWordList = std::array<std::string, CommandWordSlots>;

// Each argument after the program name is one word, as the shell passed it: a
// quoted name with blanks stays one name, letters keep their case (the file
// system tells them apart). Only trailing blanks go, since a blank ends a word
// ("demo.scr " is demo.scr). Words past the last slot are dropped. A first word
// of two or more characters is the file name and moves to slot 1; a
// one-character first word is an option letter and leaves the name in slot 1. A
// first word "--" makes the next argument the name, whatever it looks like.
CommandWordList commandWordsFromArguments(std::span<const std::string_view> arguments);
CommandWordList commandWordsFromArguments(int argc, const char* const argv[]);

// The options before the rest, in either order: "--columns N" (or
// "--columns=N"), the width of the file named where SAUCE gives none, and
// "--size COLUMNSxROWS" (or "--size=..."), the size of the new design; and how
// many arguments they took. An error names the limits.
struct LeadingOptions {
    int columns = ColumnsWithoutSauce;
    std::optional<ArtSize> size;
    std::size_t used = 0;
    std::string error;  // printed instead of starting the editor
};
LeadingOptions leadingOptions(std::span<const std::string_view> arguments);

// "--help" or "--version" as the first argument: the text to print before
// exiting. Anything else starts the editor: nothing.
std::optional<std::string> informationalOutput(int argc, const char* const argv[]);

}  // namespace pcs
