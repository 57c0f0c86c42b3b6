#include "files/safe_file_read.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "files/file_descriptor.h"
#include "files/file_errors.h"

namespace pcs {

LoadedScreen loadScreenFile(const std::string& path) {
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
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
