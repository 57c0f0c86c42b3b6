// The current file name and the words of the command line.
#pragma once

#include <array>
#include <string>

#include "formats/art_columns.h"

namespace pcs {

inline constexpr int CommandWordSlots = 10;

struct FileState {
    std::string CurrentFileName;
    bool NameFromCommandLine = false;
    std::array<std::string, CommandWordSlots> CommandWords{};
    // --columns N: the width of the command line's BIN or ANSI file where SAUCE gives none.
    int CommandLineColumns = ColumnsWithoutSauce;
};

}  // namespace pcs
