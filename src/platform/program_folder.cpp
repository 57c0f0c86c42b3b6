/*
 * Cuts the file name off the path the kernel links as the running executable.
 */
#include "platform/program_folder.h"

#include <unistd.h>

#include <array>
#include <cerrno>
#include <climits>
#include <string_view>

namespace pcs {

std::optional<std::string> programFolder() {
    std::array<char, PATH_MAX> target{};
    ssize_t length = ::readlink("/proc/self/exe", target.data(), target.size());
    if (length < 0) return std::nullopt;
    // readlink cuts a long path short without an error, so a full buffer counts as too long.
    if (static_cast<std::size_t>(length) == target.size()) {
        errno = ENAMETOOLONG;
        return std::nullopt;
    }
    std::string_view path(target.data(), static_cast<std::size_t>(length));
    return std::string(path.substr(0, path.find_last_of('/')));
}

}  // namespace pcs
