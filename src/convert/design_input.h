// Opening and reading the input: a path or standard input, read by the rules of
// its format. A path is opened once without waiting (so a FIFO cannot hang it)
// and must be a regular file. A screen file is read as the editor loads it (a
// file on disk with the holes of a sparse file skipped), through its streaming
// reader.
#pragma once

#include <sys/stat.h>

#include <optional>
#include <string>
#include <vector>

#include "convert/diagnostic.h"
#include "convert/formats.h"
#include "convert/text_reader.h"

namespace pcs {

struct InputDesign {
    ScreenFileRows rows;
    std::vector<Diagnostic> warnings;
    std::optional<Diagnostic> error;      // a problem of the bytes, at a line and column
    std::string failure;                  // the file could not be read: why
    std::optional<struct stat> identity;  // of a path, to tell the output is not the same file
};

// An errno value or one of files/file_errors.h as words.
std::string failureText(int error);

// "-" is standard input.
InputDesign readInputDesign(const std::string& path, Format format, Strictness strictness);

}  // namespace pcs
