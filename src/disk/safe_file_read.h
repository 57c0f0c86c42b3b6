// Reading a screen file from disk without trusting the name: one open that never
// waits (O_NONBLOCK), fstat on that descriptor before a byte is read, so only a
// regular file is read (no stat-then-open race); the bytes are streamed through
// the reader of screen_file.h, which stops asking once the rows are complete.
// Holes of a sparse file are skipped (SEEK_DATA), since the reader drops zero
// bytes anyway: a file of hundreds of gigabytes of holes loads at once.
#pragma once

#include <cstdint>
#include <string>

#include "disk/file_descriptor.h"
#include "disk/screen_file.h"

namespace pcs {

struct LoadedScreen {
    ScreenFileRows rows;  // valid only when error is 0
    int error = 0;        // an errno value or one of file_errors.h
};

// Told, before each chunk is read, how far the load has come (bytes of the file
// passed, holes included, of its size); returns false to stop the load, which
// then ends with LoadCancelled.
class LoadProgress {
public:
    virtual ~LoadProgress() = default;
    virtual bool goOn(std::uint64_t done, std::uint64_t total) = 0;
};

LoadedScreen loadScreenFile(const std::string& path, LoadProgress* progress = nullptr);
// Every byte of a file that is at most `limit` bytes long (EFBIG beyond it), for
// the formats read whole.
struct LoadedBytes {
    std::string bytes;  // valid only when error is 0
    int error = 0;
};
LoadedBytes loadFileBytes(const std::string& path, std::size_t limit);

// The same reads of a file opened already by openRegularFile, for a caller that
// keeps its status (the converter tells its output from it) or looked at the
// file first.
LoadedScreen loadOpenedScreenFile(const OpenedFile& opened, LoadProgress* progress = nullptr);
LoadedBytes loadOpenedFileBytes(const OpenedFile& opened, std::size_t limit);

// The first `headSize` and the last `tailSize` bytes of an opened file (all of
// a shorter one in each), read where they are: the rest is not read, and the
// reads above still start at the beginning.
struct FileEnds {
    std::string head, tail;
    int error = 0;  // an errno value; the ends are then empty
};
FileEnds readFileEnds(const OpenedFile& opened, std::size_t headSize, std::size_t tailSize);

}  // namespace pcs
