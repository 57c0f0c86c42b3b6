// Saving a file the user may write in a directory the user may not write: no
// temporary file can be made beside it, so it is rewritten where it stands. The
// old contents are kept in memory until the new ones are written and synced; on a
// failure they are written back. Any other save is the safe one
// (safe_file_write.h), which never touches the old file until the new is whole.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "disk/safe_file_write.h"

namespace pcs {

enum class InPlaceOutcome {
    NotInPlace,       // the safe save ran (and may have failed as it says)
    Written,          // the error, if any, came before a byte of the old file changed
    OldContentsBack,  // the new contents failed and the old are back as they were
    OldContentsLost,  // the new contents failed and so did writing the old back
};

struct WriteOutcome {
    int error = 0;  // an errno value or one of file_errors.h
    InPlaceOutcome inPlace = InPlaceOutcome::NotInPlace;
};

inline constexpr std::size_t LargestFileRewrittenInPlace = 64u << 20;  // its old contents are held in memory

// The safe save; where the directory refuses it, a regular file the user may
// write (after its links, and at most LargestFileRewrittenInPlace long) is
// rewritten in place instead.
[[nodiscard]] WriteOutcome writeFile(const std::string& path, std::string_view bytes,
                                     const FileSystemCalls& calls = {});
// The same with the bytes made as they are written (writeFileSafely's
// ByteProducer), so that a large file is never held whole; only a rewrite in
// place has them made in memory first. A failure `source` returns ends the
// save as a failed write does.
[[nodiscard]] WriteOutcome writeFile(const std::string& path, const ByteProducer& source,
                                     const FileSystemCalls& calls = {});

// The rewrite in place itself, for a regular file at `path` (no link: links are followed before).
[[nodiscard]] WriteOutcome writeFileInPlace(const std::string& path, std::string_view bytes,
                                            const FileSystemCalls& calls = {});

}  // namespace pcs
