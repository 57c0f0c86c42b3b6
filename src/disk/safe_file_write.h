// Replacing a file without ever leaving it half written: the bytes go to a
// temporary file in the target's directory, which is written in full, flushed to
// disk and renamed over the target. Until the rename the old file is untouched;
// after it the new one is complete. A typed name is used as one path, as is:
// nothing here runs a shell or builds a command line.
#pragma once

#include <sys/types.h>
#include <unistd.h>

#include <cstddef>
#include <string>
#include <string_view>

#include "disk/byte_sink.h"

namespace pcs {

// The calls whose failures matter most (a full disk, a failing device, a file
// system that reports at close), so that tests can make each of them fail.
struct FileSystemCalls {
    ssize_t (*write)(int fd, const void* data, std::size_t size) = ::write;
    int (*fsync)(int fd) = ::fsync;
    int (*close)(int fd) = ::close;
    int (*rename)(const char* from, const char* to) = ::rename;
};

// Writes `bytes` as the file `path` and returns 0, or the reason it did not
// (an errno value or one of file_errors.h), the old file then being as it was.
// - A symbolic link stays a link: the file it leads to gets the new bytes; but
//   another user's link in a sticky world-writable directory is not followed
//   (UnsafeLink), as the kernel would not follow it either.
// - The new file takes the old file's mode (a new one 0666 less the umask), and
//   its owner and group where the process may give them.
// - A directory or any other file that is not a regular file is not replaced.
// - SIGXFSZ and SIGPIPE are ignored (where nobody handles them), so a file-size
//   limit comes back as EFBIG instead of ending the program.
// - DirectoryNotSynced: the file is written and in place, only its directory
//   could not be flushed to disk.
// - The temporary file a killed save of the same file left behind is removed
//   once it is a day old (ours, regular, named as this file's temporary).
[[nodiscard]] int writeFileSafely(const std::string& path, std::string_view bytes, const FileSystemCalls& calls = {});
// The same with the bytes made as they are written: `source` hands them to the
// temporary file piece by piece. A failure it returns ends the save as a failed
// write does, the old file untouched.
[[nodiscard]] int writeFileSafely(const std::string& path, const ByteProducer& source,
                                  const FileSystemCalls& calls = {});

// Writes all the bytes at the file's offset, through short writes and
// interruptions; 0 or the errno value of the write that failed. Async-signal-safe
// (the emergency save calls it from a fatal signal's handler).
[[nodiscard]] int writeAll(int fd, std::string_view bytes, const FileSystemCalls& calls) noexcept;

// Async-signal-safe: removes the temporary file of a save that a fatal signal
// interrupted (the save cannot finish now).
void removeTemporaryFileInAnEmergency() noexcept;

}  // namespace pcs
