#include "convert/design_input.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <span>
#include <utility>

#include "convert/convert_options.h"
#include "files/file_errors.h"

namespace pcs {
namespace {

// No design in text is anywhere near this; a bigger input is something else.
constexpr std::size_t LargestTextInput = 16 * 1024 * 1024;

class DescriptorSource final : public ByteSource {
public:
    explicit DescriptorSource(int fd) : fd_(fd) {}
    std::size_t read(std::span<char> buffer) override {
        for (;;) {
            ssize_t count = ::read(fd_, buffer.data(), buffer.size());
            if (count >= 0) return static_cast<std::size_t>(count);
            if (errno == EINTR) continue;
            if (errno == EAGAIN) return waitForData() ? read(buffer) : 0;
            error_ = errno;
            return 0;
        }
    }
    int error() const { return error_; }

private:
    // Standard input may be a pipe opened without waiting by whoever made it.
    bool waitForData() {
        int flags = ::fcntl(fd_, F_GETFL);
        if (flags < 0 || ::fcntl(fd_, F_SETFL, flags & ~O_NONBLOCK) < 0) {
            error_ = errno;
            return false;
        }
        return true;
    }

    int fd_;
    int error_ = 0;
};

class OwnedDescriptor {
public:
    explicit OwnedDescriptor(int fd, bool owned) : fd_(fd), owned_(owned) {}
    ~OwnedDescriptor() {
        if (owned_ && fd_ >= 0) ::close(fd_);
    }
    OwnedDescriptor(const OwnedDescriptor&) = delete;
    OwnedDescriptor& operator=(const OwnedDescriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
    bool owned_;
};

std::string failureText(int error) {
    if (error == NotRegularFile) return "not a regular file";
    if (error == BrokenLink) return "a symbolic link to nothing";
    return std::strerror(error);
}

int openFailure(const std::string& path) {
    int error = errno;
    struct stat status {};
    if (error == ENOENT && ::lstat(path.c_str(), &status) == 0 && S_ISLNK(status.st_mode)) return BrokenLink;
    return error;
}

std::string readAll(ByteSource& source, bool& tooLarge) {
    std::string bytes;
    std::array<char, 64 * 1024> chunk{};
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

InputDesign readInputDesign(const std::string& path, Format format, Strictness strictness) {
    InputDesign input;
    bool standardInput = path == StandardStream;
    OwnedDescriptor file(standardInput ? STDIN_FILENO
                                       : ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC),
                         !standardInput);
    if (file.get() < 0) {
        input.failure = failureText(openFailure(path));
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
