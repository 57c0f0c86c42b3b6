#include "files/safe_file_read.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "files/descriptor.h"
#include "files/file_errors.h"

namespace pcs {
namespace {

class DescriptorSource final : public ByteSource {
public:
    explicit DescriptorSource(int fd) : fd_(fd) {}
    std::size_t read(std::span<char> buffer) override {
        for (;;) {
            ssize_t count = ::read(fd_, buffer.data(), buffer.size());
            if (count >= 0) return static_cast<std::size_t>(count);
            if (errno == EINTR) continue;
            error_ = errno;
            return 0;
        }
    }
    int error() const { return error_; }

private:
    int fd_;
    int error_ = 0;
};

int openFailure(const std::string& path) {
    int error = errno;
    struct stat status {};
    if (error == ENOENT && ::lstat(path.c_str(), &status) == 0 && S_ISLNK(status.st_mode)) return BrokenLink;
    return error;
}

}  // namespace

LoadedScreen loadScreenFile(const std::string& path) {
    Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.get() < 0) return {.error = openFailure(path)};
    struct stat status {};
    if (::fstat(file.get(), &status) != 0) return {.error = errno};
    if (S_ISDIR(status.st_mode)) return {.error = EISDIR};
    if (!S_ISREG(status.st_mode)) return {.error = NotRegularFile};

    DescriptorSource source(file.get());
    LoadedScreen loaded{.rows = readScreenFile(source)};
    loaded.error = source.error();
    return loaded;
}

}  // namespace pcs
