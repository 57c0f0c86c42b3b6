// How a file operation ends: 0, an errno value, or one of the reasons below
// that have no errno of their own (all negative, so they never meet one).
#pragma once

#include <string>

namespace pcs {

inline constexpr int NotRegularFile = -1;  // a FIFO, a device, a socket
inline constexpr int BrokenLink = -2;      // a symbolic link to nothing
inline constexpr int UnsafeLink = -3;      // another user's link in a shared sticky directory
// The file was written and renamed into place, but its directory could not be
// flushed: the new name may not survive a crash. The save itself happened.
inline constexpr int DirectoryNotSynced = -4;
inline constexpr int LoadCancelled = -5;  // the user stopped a long load
// What makes a file's bytes refused to make them (a format that cannot hold
// the design); it says why itself. Nothing was written.
inline constexpr int ContentRefused = -6;

// An errno value or one of the reasons above as words.
std::string failureText(int error);

}  // namespace pcs
