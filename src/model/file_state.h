// The current file name and the words of the command line.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "formats/art_columns.h"
#include "formats/art_size.h"

namespace pcs {

inline constexpr int CommandWordSlots = 10;

struct FileState {
    std::string CurrentFileName;
    bool NameFromCommandLine = false;
    std::array<std::string, CommandWordSlots> CommandWords{};
    // --columns N: the width of the command line's BIN or ANSI file where SAUCE gives none.
    int CommandLineColumns = ColumnsWithoutSauce;
    // --size COLUMNSxROWS: the size of the design the editor starts with; F9's is 80 x 24.
    std::optional<ArtSize> CommandLineSize;
};

}  // namespace pcs
