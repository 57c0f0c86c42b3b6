#include "disk/safe_file_write.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>
#include <string_view>
#include <utility>

#include "disk/file_errors.h"

namespace pcs {
namespace {

constexpr int SymbolicLinkLimit = 40;  // as the kernel's own limit
constexpr std::size_t TemporaryBaseLimit = 200;
constexpr std::string_view TemporaryTemplate = "XXXXXX";  // mkostemp's letters and digits go here
constexpr std::time_t StaleAfterSeconds = std::time_t{24} * 60 * 60;

void ignoreIfUnhandled(int signalNumber) {
    struct sigaction current {};
    if (::sigaction(signalNumber, nullptr, &current) != 0) return;
    if (current.sa_handler != SIG_DFL) return;  // another part handles it: leave it
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    ::sigemptyset(&ignore.sa_mask);
    ::sigaction(signalNumber, &ignore, nullptr);
}

// The temporary file of the save under way, where a fatal signal's handler can
// find it to remove it: a handler may not touch a std::string.
std::array<char, 4096> temporaryInProgress{};
std::atomic<bool> temporaryRegistered{false};

void registerTemporary(const std::string& name) {
    if (name.size() >= temporaryInProgress.size()) return;
    std::memcpy(temporaryInProgress.data(), name.c_str(), name.size() + 1);
    temporaryRegistered = true;
}

struct PathParts {
    std::string directory;
    std::string base;
};

PathParts splitPath(const std::string& path) {
    std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return {".", path};
    return {slash == 0 ? "/" : path.substr(0, slash), path.substr(slash + 1)};
}

// The kernel's rule for links in shared directories (fs.protected_symlinks),
// which it cannot apply here because the save follows links itself: in a sticky
// world-writable directory a link is followed only when it belongs to the
// follower or to the directory's owner.
bool mayFollow(const std::string& link, const struct stat& linkStatus) {
    struct stat directory {};
    if (::stat(splitPath(link).directory.c_str(), &directory) != 0) return false;
    bool shared = (directory.st_mode & S_ISVTX) && (directory.st_mode & S_IWOTH);
    return !shared || linkStatus.st_uid == ::geteuid() || linkStatus.st_uid == directory.st_uid;
}

// The file that a write to `path` must replace: `path` itself, or where its
// chain of symbolic links ends (which need not exist yet).
int resolveLinks(const std::string& path, std::string& target) {
    target = path;
    for (int depth = 0;; ++depth) {
        struct stat status {};
        if (::lstat(target.c_str(), &status) != 0) return errno == ENOENT ? 0 : errno;
        if (!S_ISLNK(status.st_mode)) return 0;
        if (depth == SymbolicLinkLimit) return ELOOP;
        if (!mayFollow(target, status)) return UnsafeLink;
        std::string link(static_cast<std::size_t>(status.st_size) + 1, '\0');
        ssize_t length = ::readlink(target.c_str(), link.data(), link.size());
        if (length < 0) return errno;
        if (static_cast<std::size_t>(length) >= link.size()) return ENAMETOOLONG;  // changed under us
        link.resize(static_cast<std::size_t>(length));
        target = link.starts_with('/') ? link : splitPath(target).directory + "/" + link;
    }
}

mode_t currentUmask() {
    mode_t mask = ::umask(0);  // the only way to read it that every system has
    ::umask(mask);
    return mask;
}

int syncDirectory(const std::string& directory, const FileSystemCalls& calls) {
    int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return errno;
    int error = calls.fsync(fd) == 0 || errno == EINVAL ? 0 : errno;  // EINVAL: the file system cannot
    ::close(fd);
    return error;
}

// ".NAME.XXXXXX" beside NAME; a very long NAME gets a short stand-in.
std::string temporaryPrefix(const std::string& base) {
    return "." + (base.size() <= TemporaryBaseLimit ? base : std::string("panelcraftsmith")) + ".";
}

bool isTemporaryName(std::string_view name, std::string_view prefix) {
    if (name.size() != prefix.size() + TemporaryTemplate.size() || !name.starts_with(prefix)) return false;
    return std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()), name.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    });
}

// A save killed outright (SIGKILL, a power cut) leaves its temporary file behind;
// the next save of the same file removes it. Only a regular file of ours, named
// as this file's temporary, with no other name, and a day old: a fresh one may
// be another editor's save of the same file under way.
void removeStaleTemporaries(const PathParts& target) {
    DIR* listing = ::opendir(target.directory.c_str());
    if (listing == nullptr) return;
    const std::string prefix = temporaryPrefix(target.base);
    const std::time_t staleBefore = std::time(nullptr) - StaleAfterSeconds;
    const int directory = ::dirfd(listing);
    while (const dirent* entry = ::readdir(listing)) {
        if (!isTemporaryName(entry->d_name, prefix)) continue;
        struct stat status {};
        if (::fstatat(directory, entry->d_name, &status, AT_SYMLINK_NOFOLLOW) != 0) continue;
        if (S_ISREG(status.st_mode) && status.st_nlink == 1 && status.st_uid == ::geteuid() &&
            status.st_mtime < staleBefore)
            ::unlinkat(directory, entry->d_name, 0);
    }
    ::closedir(listing);
}

// The temporary file, removed again unless it was renamed into place.
class TemporaryFile {
public:
    explicit TemporaryFile(const FileSystemCalls& calls) : calls_(calls) {}
    ~TemporaryFile() {
        if (fd_ >= 0) calls_.close(fd_);
        temporaryRegistered = false;
        if (!name_.empty()) ::unlink(name_.c_str());
    }
    int create(const PathParts& target) {
        name_ = target.directory + "/" + temporaryPrefix(target.base) + std::string(TemporaryTemplate);
        // A signal between creating and registering the file would leave it behind.
        sigset_t all, previous;
        ::sigfillset(&all);
        ::pthread_sigmask(SIG_BLOCK, &all, &previous);
        fd_ = ::mkostemp(name_.data(), O_CLOEXEC);
        int error = errno;
        if (fd_ >= 0) registerTemporary(name_);
        ::pthread_sigmask(SIG_SETMASK, &previous, nullptr);
        if (fd_ >= 0) return 0;
        name_.clear();
        return error;
    }
    int fd() const { return fd_; }
    int close() {
        int result = calls_.close(std::exchange(fd_, -1));  // the descriptor is gone even on failure
        return result == 0 ? 0 : errno;
    }
    int renameTo(const std::string& target) {
        if (calls_.rename(name_.c_str(), target.c_str()) != 0) return errno;
        temporaryRegistered = false;
        name_.clear();
        return 0;
    }

private:
    const FileSystemCalls& calls_;
    std::string name_;
    int fd_ = -1;
};

}  // namespace

int writeAll(int fd, std::string_view bytes, const FileSystemCalls& calls) noexcept {
    while (!bytes.empty()) {
        ssize_t written = calls.write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return errno;
        if (written == 0) return EIO;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

int writeFileSafely(const std::string& path, std::string_view bytes, const FileSystemCalls& calls) {
    return writeFileSafely(
        path, [bytes](const ByteSink& sink) { return sink(bytes); }, calls);
}

int writeFileSafely(const std::string& path, const ByteProducer& source, const FileSystemCalls& calls) {
    ignoreIfUnhandled(SIGXFSZ);
    ignoreIfUnhandled(SIGPIPE);
    if (path.empty()) return ENOENT;
    if (path.back() == '/') return EISDIR;

    std::string target;
    if (int error = resolveLinks(path, target)) return error;
    struct stat old {};
    bool replacing = ::stat(target.c_str(), &old) == 0;
    if (!replacing && errno != ENOENT) return errno;
    if (replacing && S_ISDIR(old.st_mode)) return EISDIR;
    if (replacing && !S_ISREG(old.st_mode)) return NotRegularFile;
    // A file the user may not write is not replaced behind its back, though the
    // rename into a writable directory would be allowed.
    if (replacing && ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) return errno;

    PathParts parts = splitPath(target);
    removeStaleTemporaries(parts);
    TemporaryFile temporary(calls);
    if (int error = temporary.create(parts)) return error;
    mode_t mode = replacing ? (old.st_mode & 07777) : (0666 & ~currentUmask());
    if (::fchmod(temporary.fd(), mode) != 0) return errno;
    if (replacing && ::fchown(temporary.fd(), old.st_uid, old.st_gid) != 0) {
        // Only a privileged process may give a file away; any other keeps it as its own.
    }

    int fd = temporary.fd();
    if (int error = source([fd, &calls](std::string_view piece) { return writeAll(fd, piece, calls); })) return error;
    if (calls.fsync(temporary.fd()) != 0) return errno;
    if (int error = temporary.close()) return error;  // some file systems report a full disk only here
    if (int error = temporary.renameTo(target)) return error;
    // The new file is in place; if its name may not survive a crash, say so anyway.
    return syncDirectory(parts.directory, calls) == 0 ? 0 : DirectoryNotSynced;
}

void removeTemporaryFileInAnEmergency() noexcept {
    if (temporaryRegistered.exchange(false)) ::unlink(temporaryInProgress.data());
}

}  // namespace pcs
