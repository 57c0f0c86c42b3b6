#include "files/emergency_save.h"

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "model/editor.h"

namespace pcs {
namespace {

constexpr const char* FallbackName = "panelcraftsmith";

// Copies a string into a fixed buffer; too long a path is dropped, not cut.
template <std::size_t N>
void storePath(std::array<char, N>& target, const std::string& path) {
    if (path.size() >= N - 16) {
        target[0] = '\0';
        return;
    }
    std::memcpy(target.data(), path.c_str(), path.size() + 1);
}

// "base" or "base.N", built without allocating (the handler may not allocate).
bool numberedPath(char* out, std::size_t size, const char* base, int number) noexcept {
    std::size_t length = std::strlen(base);
    if (length + 12 > size) return false;
    std::memcpy(out, base, length);
    if (number > 0) {
        char digits[12];
        int count = 0;
        for (int n = number; n > 0; n /= 10) digits[count++] = static_cast<char>('0' + n % 10);
        out[length++] = '.';
        while (count > 0) out[length++] = digits[--count];
    }
    out[length] = '\0';
    return true;
}

bool writeAll(int fd, const char* data, std::size_t size) noexcept {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0) return false;
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

bool EmergencySave::holds(const Editor& editor) const {
    for (int r = 1; r <= DesignRows; ++r)
        if (std::memcmp(image_.data() + std::ptrdiff_t{r - 1} * (DesignColumns + 2), editor.design.row(r).data(), DesignColumns) != 0)
            return false;
    return true;
}

void EmergencySave::refresh(const Editor& editor) {
    bool changed = editor.design.changedSinceSave;
    const std::string& current = editor.files.CurrentFileName;
    bool renamed = !namedAfter_ || *namedAfter_ != current;
    // Called at every frame and key: most calls find nothing new, and cost a compare.
    if (changed == changed_ && (!changed || (!renamed && holds(editor)))) return;
    std::string file = changed ? writeScreenFile(editor.design.EditScreen) : std::string();
    std::string local, home;
    if (changed && renamed) {
        local = (current.empty() ? std::string(FallbackName) : current) + ".save";
        const char* homeDirectory = std::getenv("HOME");
        std::string base = local.substr(local.find_last_of('/') + 1);  // $HOME gets the bare name
        if (homeDirectory && *homeDirectory) home = std::string(homeDirectory) + "/" + base;
    }
    // A fatal signal must never see half a copy: it waits while the buffers change.
    sigset_t fatal, previous;
    sigfillset(&fatal);
    pthread_sigmask(SIG_BLOCK, &fatal, &previous);
    if (changed) {
        std::memcpy(image_.data(), file.data(), image_.size());
        if (renamed) {
            storePath(localBase_, local);
            storePath(homeBase_, home);
            namedAfter_ = current;
        }
    }
    changed_ = changed;
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
}

bool EmergencySave::tryDirectory(const char* base) noexcept {
    if (base[0] == '\0') return false;
    for (int number = 0; number < NumberedTries; ++number) {
        if (!numberedPath(written_.data(), written_.size(), base, number)) return false;
        // O_EXCL: never overwrite, never follow a planted symlink.
        int fd = ::open(written_.data(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0 && errno == EEXIST) continue;
        if (fd < 0) return false;
        bool ok = writeAll(fd, image_.data(), image_.size());
        ok = ::fsync(fd) == 0 && ok;
        ok = ::close(fd) == 0 && ok;
        if (ok) return true;
        ::unlink(written_.data());
        return false;
    }
    return false;
}

const char* EmergencySave::writeNow() noexcept {
    if (!changed_) return nullptr;
    int savedErrno = errno;
    bool saved = tryDirectory(localBase_.data()) || tryDirectory(homeBase_.data());
    errno = savedErrno;
    return saved ? written_.data() : nullptr;
}

}  // namespace pcs
