// How a file operation ends: 0, an errno value, or one of the two reasons below
// that have no errno of their own (both negative, so they never meet one).
#pragma once

namespace pcs {

inline constexpr int NotRegularFile = -1;  // a FIFO, a device, a socket
inline constexpr int BrokenLink = -2;      // a symbolic link to nothing

}  // namespace pcs
