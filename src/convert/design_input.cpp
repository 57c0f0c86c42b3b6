#include "convert/design_input.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <utility>

#include "convert/convert_options.h"
#include "convert/text_reader.h"
#include "disk/file_descriptor.h"
#include "disk/file_errors.h"
#include "disk/safe_file_read.h"
#include "formats/art_files.h"
#include "formats/screen_rows.h"

namespace pcs {
namespace {

// The largest art, 1000x10000 cells of two bytes, with a font and a palette, is
// under this; a bigger input is something else.
constexpr std::size_t LargestTextInput = std::size_t{32} * 1024 * 1024;

std::string readAll(ByteSource& source, bool& tooLarge) {
    std::string bytes;
    std::array<char, std::size_t{64} * 1024> chunk{};
    while (std::size_t count = source.read(chunk)) {
        bytes.append(chunk.data(), count);
        if (bytes.size() > LargestTextInput) {
            tooLarge = true;
            break;
        }
    }
    return bytes;
}

Diagnostic diagnosticOf(const FormatError& error) { return {error.line, error.column, error.message}; }

// The art in bytes of a format that is read whole.
void readArtBytes(std::string_view bytes, FileFormat format, Strictness strictness, InputArt& input) {
    if (!holdsArt(format)) {
        TextArtRead text = readTextArt(bytes, strictness);
        input.art = std::move(text.art);
        input.warnings = std::move(text.warnings);
        input.error = std::move(text.error);
        return;
    }
    ArtRead read = readArtBytes(format, bytes);
    input.art = std::move(read.art);
    for (const FormatError& warning : read.warnings) input.warnings.push_back(diagnosticOf(warning));
    if (read.error) input.error = diagnosticOf(*read.error);
}

}  // namespace

std::string failureText(int error) {
    if (error == NotRegularFile) return "not a regular file";
    if (error == BrokenLink) return "a symbolic link to nothing";
    return std::strerror(error);
}

InputArt readInputArt(const std::string& path, FileFormat format, Strictness strictness) {
    InputArt input;
    bool standardInput = path == StandardStream;
    OpenedFile opened = standardInput ? OpenedFile{.file = FileDescriptor(::dup(STDIN_FILENO))} : openRegularFile(path);
    if (standardInput && opened.file.get() < 0) opened.error = errno;
    if (opened.error) {
        input.failure = failureText(opened.error);
        return input;
    }
    if (!standardInput) input.identity = opened.status;
    if (format == FileFormat::Screen && !standardInput) {  // as the editor loads it, holes skipped
        LoadedScreen loaded = loadOpenedScreenFile(opened);
        input.art = artFromScreenRows(loaded.rows);
        if (loaded.error) input.failure = failureText(loaded.error);
        return input;
    }
    DescriptorSource source(opened.file.get());
    if (format == FileFormat::Screen) {
        input.art = artFromScreenRows(readScreenFile(source));
    } else {
        bool tooLarge = false;
        std::string bytes = readAll(source, tooLarge);
        if (tooLarge) {
            input.failure = "larger than 32 MiB: not a design";
            return input;
        }
        readArtBytes(bytes, format, strictness, input);
    }
    if (source.error() != 0) input.failure = failureText(source.error());
    return input;
}

}  // namespace pcs
