#include "convert/design_input.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <utility>

#include "convert/convert_options.h"
#include "disk/byte_ranges.h"
#include "disk/file_descriptor.h"
#include "disk/file_errors.h"
#include "disk/safe_file_read.h"
#include "formats/art_files.h"
#include "formats/bin.h"
#include "formats/format_detection.h"
#include "formats/sauce.h"
#include "formats/screen_rows.h"
#include "formats/text_reader.h"
#include "formats/xbin.h"

namespace pcs {
namespace {

// The largest art, 1000x10000 cells of two bytes, with a font and a palette, is
// under this; a bigger input is something else.
constexpr std::size_t LargestTextInput = std::size_t{32} * 1024 * 1024;

// The art in bytes of a format that is read whole.
void readArtBytes(std::string_view bytes, const std::string& path, FileFormat format, const InputRules& rules,
                  InputArt& input) {
    if (!holdsArt(format)) {
        TextArtRead text = readTextArt(bytes, rules.strictness);
        input.art = std::move(text.art);
        input.warnings = std::move(text.warnings);
        input.error = std::move(text.error);
        return;
    }
    ArtRead read = readArtBytes(format, bytes,
                                {.defaultWidth = rules.columns,
                                 .encoding = rules.encoding,
                                 .strict = rules.strictAnsi,
                                 .narrowToArt = isDescriptionFileName(path),
                                 .rowsPastLargest = rules.strictness});
    input.art = std::move(read.art);
    input.warnings.insert(input.warnings.end(), read.warnings.begin(), read.warnings.end());
    if (read.error) input.error = read.error;
}

// A BIN or XBin file on disk, read where its reader asks: the cells go
// straight into the art, the file is never held whole.
void readArtInPieces(const OpenedFile& opened, FileFormat format, int columns, InputArt& input) {
    auto size = static_cast<std::size_t>(opened.status.st_size);
    if (size > LargestTextInput) {
        input.failure = "larger than 32 MiB: not a design";
        return;
    }
    DescriptorRanges bytes(opened.file.get(), size);
    ArtRead read = format == FileFormat::Bin ? readBin(bytes, columns) : readXBin(bytes);
    if (bytes.error() != 0) {
        input.failure = failureText(bytes.error());
        return;
    }
    input.art = std::move(read.art);
    input.warnings.insert(input.warnings.end(), read.warnings.begin(), read.warnings.end());
    if (read.error) input.error = read.error;
}

}  // namespace

InputArt readInputArt(const std::string& path, const InputRules& rules) {
    FileFormat format = rules.format;
    InputArt input;
    bool standardInput = path == StandardStream;
    OpenedFile opened = standardInput ? OpenedFile{.file = FileDescriptor(::dup(STDIN_FILENO))} : openRegularFile(path);
    if (standardInput && opened.file.get() < 0) opened.error = errno;
    if (opened.error) {
        input.failure = failureText(opened.error);
        return input;
    }
    if (!standardInput) input.identity = opened.status;
    if (rules.fromTheFile && !standardInput) {
        FileEnds ends = readFileEnds(opened, DetectionHeadSize, SauceRecordSize);
        if (ends.error) {
            input.failure = failureText(ends.error);
            return input;
        }
        std::optional<FileFormat> found = detectFileFormat(path, ends.head, ends.tail);
        if (!found) {
            input.error = Diagnostic{0, 0,
                                     "the format is not known from the name or the bytes: give --from FORMAT (one of " +
                                         formatList(true) + ")"};
            return input;
        }
        format = *found;
    }
    input.format = format;
    if (format == FileFormat::Screen && !standardInput) {  // as the editor loads it, holes skipped
        LoadedScreen loaded = loadOpenedScreenFile(opened);
        input.art = artFromScreenRows(loaded.rows);
        if (loaded.error) input.failure = failureText(loaded.error);
        return input;
    }
    if (!standardInput && (format == FileFormat::Bin || format == FileFormat::XBin)) {
        readArtInPieces(opened, format, rules.columns, input);
        return input;
    }
    DescriptorSource source(opened.file.get());
    if (format == FileFormat::Screen) {
        input.art = artFromScreenRows(readScreenFile(source));
    } else {
        auto size = standardInput ? std::size_t{0} : static_cast<std::size_t>(opened.status.st_size);
        std::string bytes = readAllBytes(source, size, LargestTextInput);
        if (bytes.size() > LargestTextInput) {
            input.failure = "larger than 32 MiB: not a design";
            return input;
        }
        readArtBytes(bytes, path, format, rules, input);
    }
    if (source.error() != 0) input.failure = failureText(source.error());
    return input;
}

}  // namespace pcs
