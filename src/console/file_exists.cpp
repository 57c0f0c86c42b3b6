/*
 * Tests for a file by opening it read-only, so missing permission counts as absence.
 */
#include "console/file_exists.h"

#include <fcntl.h>
#include <unistd.h>

#include <string>

namespace pcs {

bool fileExists(std::string_view name) {
    constexpr std::size_t NameLimit = 79;
    name = name.substr(0, name.find('\0'));
    name = name.substr(0, NameLimit);
    if (name.empty()) return false;
    // The copy supplies the closing zero byte that open needs and a string_view lacks.
    int fd = ::open(std::string(name).c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return false;
    ::close(fd);
    return true;
}

}  // namespace pcs
