#include "disk/safe_file_read.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <limits>

#include "disk/file_descriptor.h"
#include "disk/file_errors.h"

namespace pcs {
namespace {

constexpr off_t NoEnd = std::numeric_limits<off_t>::max();

// The file's data, hole by hole skipped: only the zero bytes of a hole are left
// out, which the reader would drop anyway.
class SparseFileSource final : public ByteSource {
public:
    SparseFileSource(int fd, off_t size, LoadProgress* progress) : fd_(fd), size_(size), progress_(progress) {}
    std::size_t read(std::span<char> buffer) override {
        if (progress_ && !progress_->goOn(static_cast<std::uint64_t>(std::min(position_, size_)),
                                          static_cast<std::uint64_t>(size_))) {
            error_ = LoadCancelled;
            return 0;
        }
        if (position_ >= dataEnd_ && !findData()) return 0;
        std::size_t wanted = static_cast<std::size_t>(
            std::min<off_t>(dataEnd_ - position_, static_cast<off_t>(buffer.size())));
        for (;;) {
            ssize_t count = ::pread(fd_, buffer.data(), wanted, position_);
            if (count > 0) position_ += count;
            if (count >= 0) return static_cast<std::size_t>(count);
            if (errno == EINTR) continue;
            error_ = errno;
            return 0;
        }
    }
    int error() const { return error_; }

private:
    // The next run of data from position_ on; false at the end of the file.
    bool findData() {
        off_t data = ::lseek(fd_, position_, SEEK_DATA);
        if (data < 0 && errno == ENXIO) return false;  // only a hole is left
        if (data < 0) {                                // no hole information: all of it is data
            dataEnd_ = NoEnd;
            return true;
        }
        off_t hole = ::lseek(fd_, data, SEEK_HOLE);
        position_ = data;
        dataEnd_ = hole > data ? hole : NoEnd;
        return true;
    }

    int fd_;
    off_t size_;
    LoadProgress* progress_;
    off_t position_ = 0;
    off_t dataEnd_ = 0;  // where the run of data being read ends
    int error_ = 0;
};

// Up to `count` bytes from `offset` on, fewer only at the end of the file.
int readAt(int fd, off_t offset, std::size_t count, std::string& out) {
    out.resize(count);
    std::size_t done = 0;
    while (done < count) {
        ssize_t got = ::pread(fd, out.data() + done, count - done, offset + static_cast<off_t>(done));
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return errno;
        if (got == 0) break;
        done += static_cast<std::size_t>(got);
    }
    out.resize(done);
    return 0;
}

}  // namespace

FileEnds readFileEnds(const OpenedFile& opened, std::size_t headSize, std::size_t tailSize) {
    FileEnds ends;
    const auto size = static_cast<std::uint64_t>(opened.status.st_size);
    const off_t tailStart = size > tailSize ? static_cast<off_t>(size - tailSize) : 0;
    ends.error = readAt(opened.file.get(), 0, headSize, ends.head);
    if (ends.error == 0) ends.error = readAt(opened.file.get(), tailStart, tailSize, ends.tail);
    if (ends.error != 0) return {.error = ends.error};
    return ends;
}

LoadedScreen loadScreenFile(const std::string& path, LoadProgress* progress) {
    OpenedFile opened = openRegularFile(path);
    if (opened.error) return {.error = opened.error};
    return loadOpenedScreenFile(opened, progress);
}

LoadedBytes loadFileBytes(const std::string& path, std::size_t limit) {
    OpenedFile opened = openRegularFile(path);
    if (opened.error) return {.error = opened.error};
    return loadOpenedFileBytes(opened, limit);
}

LoadedBytes loadOpenedFileBytes(const OpenedFile& opened, std::size_t limit) {
    if (static_cast<std::uint64_t>(opened.status.st_size) > limit) return {.error = EFBIG};
    DescriptorSource source(opened.file.get());
    LoadedBytes loaded;
    std::array<char, std::size_t{64} * 1024> chunk{};
    while (std::size_t count = source.read(chunk)) {
        loaded.bytes.append(chunk.data(), count);
        if (loaded.bytes.size() > limit) return {.error = EFBIG};  // it grew while being read
    }
    loaded.error = source.error();
    return loaded;
}

LoadedScreen loadOpenedScreenFile(const OpenedFile& opened, LoadProgress* progress) {
    SparseFileSource source(opened.file.get(), opened.status.st_size, progress);
    LoadedScreen loaded{.rows = readScreenFile(source)};
    loaded.error = source.error();
    return loaded;
}

}  // namespace pcs
