// A save whose file is in place but whose directory cannot be flushed says just
// that: the file was written, the directory was not synced.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>

#include "disk/file_errors.h"
#include "disk/safe_file_write.h"
#include "files/file_messages.h"
#include "support/editor_rig.h"
#include "support/file_fixtures.h"

namespace pcs {
namespace {

// fsync that works on files and fails on directories, as on a failing disk.
int fsyncFailingOnDirectories(int fd) {
    struct stat status {};
    if (::fstat(fd, &status) == 0 && S_ISDIR(status.st_mode)) return errno = EIO, -1;
    return ::fsync(fd);
}

TEST(DirectorySync, AFailureAfterTheRenameSaysTheFileWasWritten) {
    testing::EditorRig rig;  // for its fresh directory
    testing::makeFile("art.scr", "old");
    FileSystemCalls calls;
    calls.fsync = fsyncFailingOnDirectories;
    int error = writeFileSafely("art.scr", "new", calls);
    EXPECT_EQ(error, DirectoryNotSynced);
    EXPECT_EQ(testing::contents("art.scr"), "new");
    EXPECT_EQ(fileErrorMessage(FileAction::Write, error), "Saved; folder not synced");
}

}  // namespace
}  // namespace pcs
