#include "convert/design_input.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <utility>

#include "convert/convert_options.h"
#include "disk/file_descriptor.h"
#include "disk/file_errors.h"
#include "disk/safe_file_read.h"

namespace pcs {
namespace {

// No design in text is anywhere near this; a bigger input is something else.
constexpr std::size_t LargestTextInput = std::size_t{16} * 1024 * 1024;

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

}  // namespace

std::string failureText(int error) {
    if (error == NotRegularFile) return "not a regular file";
    if (error == BrokenLink) return "a symbolic link to nothing";
    return std::strerror(error);
}

InputDesign readInputDesign(const std::string& path, Format format, Strictness strictness) {
    InputDesign input;
    bool standardInput = path == StandardStream;
    OpenedFile opened = standardInput ? OpenedFile{.file = FileDescriptor(::dup(STDIN_FILENO))} : openRegularFile(path);
    if (standardInput && opened.file.get() < 0) opened.error = errno;
    if (opened.error) {
        input.failure = failureText(opened.error);
        return input;
    }
    if (!standardInput) input.identity = opened.status;
    if (format == Format::Screen && !standardInput) {  // as the editor loads it, holes skipped
        LoadedScreen loaded = loadOpenedScreenFile(opened);
        input.rows = std::move(loaded.rows);
        if (loaded.error) input.failure = failureText(loaded.error);
        return input;
    }
    DescriptorSource source(opened.file.get());
    if (format == Format::Screen) {
        input.rows = readScreenFile(source);
    } else {
        bool tooLarge = false;
        std::string bytes = readAll(source, tooLarge);
        if (tooLarge) {
            input.failure = "larger than 16 MiB: not a design";
            return input;
        }
        DesignRead read = readDesignText(bytes, format == Format::Ansi ? TextEncoding::Cp437 : TextEncoding::Utf8,
                                         strictness);
        input.rows = std::move(read.rows);
        input.warnings = std::move(read.warnings);
        input.error = std::move(read.error);
    }
    if (source.error() != 0) input.failure = failureText(source.error());
    return input;
}

}  // namespace pcs
