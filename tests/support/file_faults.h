// Every way a load or a save is refused, each made for real in a directory of its
// own. The unit tests of the safe reads and writes, the file commands on the rig
// and the end-to-end tests of the file menu all walk this one table, so the
// reason, the message and the cases cannot drift apart.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <vector>

#include "support/file_fixtures.h"

namespace pcs::testing {

enum class FileUse { Read, Write };

struct FileFault {
    const char* name;  // the test's name
    FileUse use;
    const char* typed;    // the name answered to "Filename:", relative to the directory
    int error;            // what the safe read or write returns
    const char* message;  // what the prompt box says
    // Makes the fault in the directory; false when this machine cannot (no tmpfs).
    bool (*prepare)(const std::filesystem::path& directory);
    bool asNobody = false;  // a permission: it holds only for an unprivileged user
};

std::vector<FileFault> fileFaults();
std::vector<FileFault> fileFaults(FileUse use);
// Those a privileged process meets too: the rig runs the editor in the test's own.
std::vector<FileFault> fileFaultsForRoot();

inline void PrintTo(const FileFault& fault, std::ostream* out) { *out << fault.name; }
inline std::string faultName(const ::testing::TestParamInfo<FileFault>& info) { return info.param.name; }

// Takes away the disk the full-disk fault mounts in the directory, if any.
void unmountFaultDisk(const std::filesystem::path& directory);

// A directory for faults: writable by everyone (an unprivileged program works in
// it too), and a disk mounted in it is taken away with it.
struct FaultDirectory : TemporaryDirectory {
    FaultDirectory();
    ~FaultDirectory();
};

}  // namespace pcs::testing
