// Reading a screen file from disk without trusting the name: one open that never
// waits (O_NONBLOCK), fstat on that descriptor before a byte is read, so only a
// regular file is read (no stat-then-open race); the bytes are streamed through
// the reader of screen_file.h, which stops asking once the rows are complete.
#pragma once

#include <string>

#include "files/screen_file.h"

namespace pcs {

struct LoadedScreen {
    ScreenFileRows rows;  // valid only when error is 0
    int error = 0;    // an errno value or one of file_errors.h
};

LoadedScreen loadScreenFile(const std::string& path);

}  // namespace pcs
