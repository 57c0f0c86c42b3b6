#include "disk/file_errors.h"

#include <cstring>

namespace pcs {

std::string failureText(int error) {
    if (error == NotRegularFile) return "not a regular file";
    if (error == BrokenLink) return "a symbolic link to nothing";
    return std::strerror(error);
}

}  // namespace pcs
