// The current file name and the words of the command line.
#pragma once

#include <array>
#include <string>

namespace pcs {

inline constexpr int CommandWordSlots = 10;

struct FileState {
    std::string CurrentFileName;
    bool NameFromCommandLine = false;
    std::array<std::string, CommandWordSlots> CommandWords{};
};

}  // namespace pcs
