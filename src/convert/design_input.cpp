#include "convert/design_input.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <utility>

#include "convert/convert_options.h"
#include "files/file_descriptor.h"
#include "files/file_errors.h"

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
    FileDescriptor file(standardInput ? ::dup(STDIN_FILENO)
                                      : ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.get() < 0) {
        input.failure = failureText(standardInput ? errno : openFailure(path));
        return input;
    }
    if (!standardInput) {
        struct stat status {};
        if (::fstat(file.get(), &status) != 0) {
            input.failure = failureText(errno);
            return input;
        }
        if (!S_ISREG(status.st_mode)) {
            input.failure = failureText(S_ISDIR(status.st_mode) ? EISDIR : NotRegularFile);
            return input;
        }
        input.identity = status;
    }
    DescriptorSource source(file.get());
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
