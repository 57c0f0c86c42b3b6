// The process's resident memory, for the programs measured by hand.
#pragma once

#include <fstream>
#include <string>
#include <string_view>

namespace pcs::bench {

// A kB field of /proc/self/status ("VmHWM", "VmRSS"); -1 when it cannot be read.
inline long statusKilobytes(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(field) && line.size() > field.size() && line[field.size()] == ':')
            return std::stol(line.substr(field.size() + 1));
    return -1;
}

// The peak resident memory (VmHWM) in kB.
inline long peakResidentKilobytes() { return statusKilobytes("VmHWM"); }
// The resident memory now (VmRSS) in kB.
inline long residentKilobytes() { return statusKilobytes("VmRSS"); }

}  // namespace pcs::bench
