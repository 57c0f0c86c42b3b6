// Each refused load or save of the fault table, made for real and tried through
// the safe read or write: the reason, the message the user is shown, and the
// directory exactly as it was, with no temporary file left behind.
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>

#include "disk/safe_file_read.h"
#include "disk/safe_file_write.h"
#include "files/file_messages.h"
#include "support/file_faults.h"
#include "support/nobody.h"

namespace pcs {
namespace {

namespace fs = std::filesystem;
using testing::FileFault;
using testing::FileUse;

// Every entry under the directory, not followed through links, with the bytes of
// each regular file.
void list(const fs::path& top, const fs::path& directory, std::map<std::string, std::string>& entries) {
    for (const auto& entry : fs::directory_iterator(directory)) {
        fs::file_status status = entry.symlink_status();
        std::string& bytes = entries[entry.path().lexically_relative(top).string()];
        if (fs::is_regular_file(status)) bytes = testing::contents(entry.path());
        if (fs::is_directory(status)) list(top, entry.path(), entries);
    }
}

std::map<std::string, std::string> listing(const fs::path& directory) {
    std::map<std::string, std::string> entries;
    list(directory, directory, entries);
    return entries;
}

// The read or write in a child working in the directory, unprivileged when the
// fault asks; its error comes back as the exit status.
int triedInChild(const FileFault& fault, const fs::path& directory) {
    pid_t child = ::fork();
    if (child == 0) {
        if (::chdir(directory.c_str()) != 0) ::_exit(200);
        if (fault.asNobody && ::geteuid() == 0 && !testing::dropToNobody()) ::_exit(201);
        int error = fault.use == FileUse::Read ? loadScreenFile(fault.typed).error
                                               : writeFileSafely(fault.typed, std::string(1968, 'x'));
        ::_exit(static_cast<unsigned char>(error));
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1000;
}

class RefusedFile : public ::testing::TestWithParam<FileFault> {};

TEST_P(RefusedFile, SaysWhyAndChangesNothing) {
    const FileFault& fault = GetParam();
    testing::FaultDirectory directory;
    if (!fault.prepare(directory.path)) GTEST_SKIP() << "this machine cannot make the fault";
    auto before = listing(directory.path);
    EXPECT_EQ(triedInChild(fault, directory.path), static_cast<unsigned char>(fault.error));
    FileAction action = fault.use == FileUse::Read ? FileAction::Read : FileAction::Write;
    EXPECT_EQ(fileErrorMessage(action, fault.error), fault.message);
    EXPECT_EQ(listing(directory.path), before);
}

INSTANTIATE_TEST_SUITE_P(Faults, RefusedFile, ::testing::ValuesIn(testing::fileFaults()), testing::faultName);

}  // namespace
}  // namespace pcs
