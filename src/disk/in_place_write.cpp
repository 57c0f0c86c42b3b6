#include "disk/in_place_write.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <memory>

#include "disk/file_descriptor.h"
#include "disk/file_errors.h"

namespace pcs {
namespace {

struct FreeDeleter {
    void operator()(char* text) const { std::free(text); }
};

// The file a write to `path` reaches, links followed; empty when there is none.
std::string finalTarget(const std::string& path) {
    std::unique_ptr<char, FreeDeleter> resolved(::realpath(path.c_str(), nullptr));
    return resolved ? std::string(resolved.get()) : std::string();
}

std::string directoryOf(const std::string& absolutePath) {
    std::size_t slash = absolutePath.find_last_of('/');
    return slash == 0 ? "/" : absolutePath.substr(0, slash);
}

bool userMay(const std::string& path, int access) {
    return ::faccessat(AT_FDCWD, path.c_str(), access, AT_EACCESS) == 0;
}

bool rewritableInPlace(const std::string& target) {
    struct stat status {};
    if (target.empty() || ::stat(target.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return false;
    if (static_cast<std::size_t>(status.st_size) > LargestFileRewrittenInPlace) return false;
    return userMay(target, W_OK) && !userMay(directoryOf(target), W_OK);
}

// The whole file written from its start, cut to its length and synced.
int replaceContents(int fd, std::string_view bytes, const FileSystemCalls& calls) {
    if (::lseek(fd, 0, SEEK_SET) != 0) return errno;
    if (int error = writeAll(fd, bytes, calls)) return error;
    if (::ftruncate(fd, static_cast<off_t>(bytes.size())) != 0) return errno;
    return calls.fsync(fd) == 0 ? 0 : errno;
}

int readAll(int fd, std::size_t size, std::string& contents) {
    contents.resize(size);
    std::size_t done = 0;
    while (done < size) {
        ssize_t count = ::pread(fd, contents.data() + done, size - done, static_cast<off_t>(done));
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return errno;
        if (count == 0) break;  // shorter than it was a moment ago: what is there is the old file
        done += static_cast<std::size_t>(count);
    }
    contents.resize(done);
    return 0;
}

// Room for the new contents before a byte of the old changes, where the file
// system can promise it; the size stays as it is.
int reserveSpace(int fd, std::size_t size) {
    if (size == 0 || ::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(size)) == 0) return 0;
    return errno == EOPNOTSUPP || errno == ENOSYS || errno == EINVAL ? 0 : errno;
}

}  // namespace

WriteOutcome writeFile(const std::string& path, std::string_view bytes, const FileSystemCalls& calls) {
    return writeFile(
        path, [bytes](const ByteSink& sink) { return sink(bytes); }, calls);
}

WriteOutcome writeFile(const std::string& path, const ByteProducer& source, const FileSystemCalls& calls) {
    int error = writeFileSafely(path, source, calls);
    if (error != EACCES && error != EPERM) return {error};
    std::string target = finalTarget(path);
    if (!rewritableInPlace(target)) return {error};
    std::string bytes;
    const ByteSink keep = [&bytes](std::string_view piece) {
        bytes += piece;
        return 0;
    };
    if (int made = source(keep)) return {made, InPlaceOutcome::Written};
    return writeFileInPlace(target, bytes, calls);
}

WriteOutcome writeFileInPlace(const std::string& path, std::string_view bytes, const FileSystemCalls& calls) {
    FileDescriptor file(::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC | O_NOFOLLOW));
    if (file.get() < 0) return {errno, InPlaceOutcome::Written};
    struct stat status {};
    if (::fstat(file.get(), &status) != 0) return {errno, InPlaceOutcome::Written};
    if (!S_ISREG(status.st_mode)) return {NotRegularFile, InPlaceOutcome::Written};
    if (static_cast<std::size_t>(status.st_size) > LargestFileRewrittenInPlace)
        return {EACCES, InPlaceOutcome::Written};

    std::string old;
    if (int error = readAll(file.get(), static_cast<std::size_t>(status.st_size), old))
        return {error, InPlaceOutcome::Written};
    if (int error = reserveSpace(file.get(), bytes.size())) return {error, InPlaceOutcome::Written};
    int error = replaceContents(file.get(), bytes, calls);
    if (error == 0) return {0, InPlaceOutcome::Written};
    bool back = replaceContents(file.get(), old, calls) == 0;
    return {error, back ? InPlaceOutcome::OldContentsBack : InPlaceOutcome::OldContentsLost};
}

}  // namespace pcs
