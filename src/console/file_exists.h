// fileExists: whether a file of that name can be opened for reading. It opens
// without waiting (a FIFO or a device never blocks it), reads nothing, closes.
#pragma once

#include <string_view>

namespace pcs {

// The name is cut at its first zero byte and at 79 characters; an empty name,
// and every failure to open, give false.
bool fileExists(std::string_view name);

}  // namespace pcs
