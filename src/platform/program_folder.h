// The folder the running program is in, from the kernel's link to it.
#pragma once

#include <optional>
#include <string>

namespace pcs {

// Nothing (errno set) when it cannot be read. Plain readlink: std::filesystem
// would bring in its own part of the C++ library.
std::optional<std::string> programFolder();

}  // namespace pcs
