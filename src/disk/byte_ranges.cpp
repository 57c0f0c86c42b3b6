#include "disk/byte_ranges.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace pcs {

std::string_view DescriptorRanges::piece(std::size_t at, std::size_t count) {
    if (error_ != 0 || at >= size_) return {};
    count = std::min(count, size_ - at);
    buffer_.resize(count);
    std::size_t done = 0;
    while (done < count) {
        ssize_t got = ::pread(fd_, buffer_.data() + done, count - done, static_cast<off_t>(at + done));
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) {
            error_ = got < 0 ? errno : EIO;
            return {};
        }
        done += static_cast<std::size_t>(got);
    }
    return buffer_;
}

}  // namespace pcs
