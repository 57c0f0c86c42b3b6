// Opening and reading the input: a path or standard input, read by the rules of
// its format. A path is opened once without waiting (so a FIFO cannot hang it)
// and must be a regular file. A screen file is read as the editor loads it (a
// file on disk with the holes of a sparse file skipped), through its streaming
// reader; a BIN or XBin file on disk a piece at a time, its SAUCE from the end
// first, so that it is never held whole beside its cells. Other formats, and
// standard input, are read whole.
#pragma once

#include <sys/stat.h>

#include <optional>
#include <string>
#include <vector>

#include "convert/diagnostic.h"
#include "disk/file_errors.h"
#include "formats/ansi_reader.h"
#include "formats/art.h"
#include "formats/art_columns.h"

namespace pcs {

struct InputArt {
    Art art;
    FileFormat format = FileFormat::Screen;  // as it was read
    std::vector<Diagnostic> warnings;
    std::optional<Diagnostic> error;      // a problem of the bytes, at a line and column
    std::string failure;                  // the file could not be read: why
    std::optional<struct stat> identity;  // of a path, to tell the output is not the same file
};

struct InputRules {
    FileFormat format = FileFormat::Screen;
    bool fromTheFile = false;  // the file's bytes have their say (formats/format_detection.h), `format` the name's
    Strictness strictness = Strictness::Refuse;
    AnsiEncoding encoding = AnsiEncoding::Detect;  // ansi
    bool strictAnsi = false;                       // ansi: what viewers skip is an error
    int columns = ColumnsWithoutSauce;             // ansi and bin without a SAUCE width
};

// "-" is standard input.
InputArt readInputArt(const std::string& path, const InputRules& rules);

}  // namespace pcs
