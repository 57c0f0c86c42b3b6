#include "disk/file_descriptor.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <utility>

#include "disk/file_errors.h"

namespace pcs {

FileDescriptor::~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
}

std::size_t DescriptorSource::read(std::span<char> buffer) {
    for (;;) {
        ssize_t count = ::read(fd_, buffer.data(), buffer.size());
        if (count >= 0) return static_cast<std::size_t>(count);
        int error = errno;
        if (error == EINTR) continue;
        // A pipe someone else made non-blocking (standard input): wait for it after all.
        int flags = error == EAGAIN ? ::fcntl(fd_, F_GETFL) : -1;
        if (flags >= 0 && ::fcntl(fd_, F_SETFL, flags & ~O_NONBLOCK) == 0) continue;
        error_ = error;
        return 0;
    }
}

std::string readAllBytes(ByteSource& source, std::size_t expected, std::size_t limit) {
    constexpr std::size_t SmallestRoom = 4096;
    std::string bytes(std::min(expected, limit) + 1, '\0');  // + 1: the read that finds the end
    std::size_t used = 0;
    for (;;) {
        if (used == bytes.size()) {
            if (used > limit) break;
            bytes.resize(std::max(used * 2, SmallestRoom));
        }
        std::size_t count = source.read(std::span(bytes).subspan(used));
        if (count == 0) break;
        used += count;
    }
    bytes.resize(used);
    return bytes;
}

int openFailure(const std::string& path) {
    int error = errno;
    struct stat status {};
    if (error == ENOENT && ::lstat(path.c_str(), &status) == 0 && S_ISLNK(status.st_mode)) return BrokenLink;
    return error;
}

OpenedFile openRegularFile(const std::string& path) {
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.get() < 0) return {.error = openFailure(path)};
    OpenedFile opened{.file = std::move(file)};
    if (::fstat(opened.file.get(), &opened.status) != 0) return {.error = errno};
    if (S_ISDIR(opened.status.st_mode)) return {.error = EISDIR};
    if (!S_ISREG(opened.status.st_mode)) return {.error = NotRegularFile};
    return opened;
}

}  // namespace pcs
