// The process's peak resident memory, for the programs measured by hand.
#pragma once

#include <fstream>
#include <string>

namespace pcs::bench {

// VmHWM in kB, from /proc/self/status; -1 when it cannot be read.
inline long peakResidentKilobytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmHWM:")) return std::stol(line.substr(6));
    return -1;
}

}  // namespace pcs::bench
