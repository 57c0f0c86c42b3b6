// The unprivileged user the file tests drop to, so that permissions hold for
// them even when the suite runs as root.
#pragma once

#include <grp.h>
#include <sys/types.h>
#include <unistd.h>

namespace pcs::testing {

constexpr uid_t Nobody = 65534;  // nobody and nogroup on Debian

// Drops this process to nobody for good, supplementary groups too; false when
// any step failed (the caller is then still privileged and must not go on).
inline bool dropToNobody() { return ::setgroups(0, nullptr) == 0 && ::setgid(Nobody) == 0 && ::setuid(Nobody) == 0; }

}  // namespace pcs::testing
