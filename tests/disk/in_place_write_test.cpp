// The rewrite in place of a file the user may write in a directory the user may
// not: the new contents when all goes well, the old ones back when it does not,
// and the safe save for everything else. Permissions hold only for an
// unprivileged user, so those cases run as nobody in a child process.
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "disk/in_place_write.h"
#include "support/file_fixtures.h"
#include "support/nobody.h"

namespace pcs {
namespace {

namespace fs = std::filesystem;
using testing::contents;
using testing::inChild;
using testing::makeFile;
using testing::Privileges;

using testing::Nobody;

int asNobody(const std::function<int()>& work) { return inChild(work, Privileges::Dropped); }

struct InPlaceTest : ::testing::Test {
    testing::TemporaryDirectory temporary;
    const fs::path& directory = temporary.path;
    fs::path previous = fs::current_path();
    void SetUp() override { fs::current_path(directory); }
    void TearDown() override {
        fs::current_path(previous);
        ::umount2((directory / "tiny").c_str(), MNT_DETACH);
    }
    // A file nobody may write, in this directory, which nobody may only read.
    void makeNobodysFile(const char* name, std::string_view bytes) {
        makeFile(name, bytes);
        ASSERT_EQ(::chown(name, Nobody, Nobody), 0);
        ASSERT_EQ(::chmod(directory.c_str(), 0755), 0);
    }
    std::vector<std::string> names() const {
        std::vector<std::string> found;
        for (const auto& entry : fs::directory_iterator(directory)) found.push_back(entry.path().filename().string());
        std::sort(found.begin(), found.end());
        return found;
    }
};

ino_t inodeOf(const char* name) {
    struct stat status {};
    return ::stat(name, &status) == 0 ? status.st_ino : 0;
}

TEST_F(InPlaceTest, AWritableFileInALockedDirectoryIsRewrittenWhereItIs) {
    makeNobodysFile("mine.scr", std::string(3000, 'o'));  // longer than the new contents: cut to them
    ASSERT_EQ(::symlink("mine.scr", "link.scr"), 0);
    ino_t inode = inodeOf("mine.scr");
    EXPECT_EQ(asNobody([] { return writeFile("mine.scr", "new contents").error; }), 0);
    EXPECT_EQ(contents("mine.scr"), "new contents");
    EXPECT_EQ(asNobody([] { return writeFile("link.scr", "through the link").error; }), 0);
    EXPECT_EQ(contents("mine.scr"), "through the link");
    EXPECT_TRUE(fs::is_symlink("link.scr"));
    EXPECT_EQ(inodeOf("mine.scr"), inode);
    EXPECT_EQ(names(), (std::vector<std::string>{"link.scr", "mine.scr"}));
}

TEST_F(InPlaceTest, EverythingElseInALockedDirectoryIsRefusedAsBefore) {
    makeFile("theirs.scr", "theirs");  // root's, 0644: nobody may not write it
    ASSERT_EQ(::chmod(directory.c_str(), 0755), 0);
    EXPECT_EQ(asNobody([] { return writeFile("theirs.scr", "junk").error; }), EACCES);
    EXPECT_EQ(asNobody([] { return writeFile("new.scr", "junk").error; }), EACCES);
    EXPECT_EQ(contents("theirs.scr"), "theirs");
    EXPECT_EQ(names(), std::vector<std::string>{"theirs.scr"});
}

// The plan of the faked calls: the first `goodWrites` writes take four bytes
// each, the next `badWrites` fail with a full disk, the rest write all; the
// first `badSyncs` syncs fail.
int goodWrites = 0, badWrites = 0, badSyncs = 0;
ssize_t plannedWrite(int fd, const void* data, std::size_t size) {
    if (goodWrites > 0 && goodWrites--) return ::write(fd, data, std::min<std::size_t>(size, 4));
    if (badWrites > 0 && badWrites--) return errno = ENOSPC, -1;
    return ::write(fd, data, size);
}
int plannedSync(int fd) {
    if (badSyncs > 0 && badSyncs--) return errno = EIO, -1;
    return ::fsync(fd);
}

TEST_F(InPlaceTest, AFailureWritesTheOldContentsBack) {
    struct Case {
        const char* name;
        int goodWrites, badWrites, badSyncs;
        int error;
        InPlaceOutcome outcome;
        const char* afterwards;  // how the file begins
    };
    const Case cases[] = {
        {"full disk after a few bytes", 2, 1, 0, ENOSPC, InPlaceOutcome::OldContentsBack, "the old contents"},
        {"the sync fails", 0, 0, 1, EIO, InPlaceOutcome::OldContentsBack, "the old contents"},
        {"writing back fails too", 2, 1000, 0, ENOSPC, InPlaceOutcome::OldContentsLost, "new contcontents"},
        {"all is well", 1000, 0, 0, 0, InPlaceOutcome::Written, "new contents, longer than the old"},
    };
    const FileSystemCalls calls{.write = plannedWrite, .fsync = plannedSync};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        makeFile("mine.scr", "the old contents");
        goodWrites = c.goodWrites, badWrites = c.badWrites, badSyncs = c.badSyncs;
        WriteOutcome outcome = writeFileInPlace("mine.scr", "new contents, longer than the old", calls);
        EXPECT_EQ(outcome.error, c.error);
        EXPECT_EQ(outcome.inPlace, c.outcome);
        std::string now = contents("mine.scr");
        EXPECT_EQ(now.substr(0, std::string_view(c.afterwards).size()), c.afterwards);
        if (c.outcome == InPlaceOutcome::OldContentsBack) {
            EXPECT_EQ(now, "the old contents");
        }
    }
}

TEST_F(InPlaceTest, AFileSizeLimitMidwayPutsTheOldContentsBack) {
    makeNobodysFile("mine.scr", std::string(500, 'o'));
    int result = asNobody([] {
        rlimit limit{};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = 1000;
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return 100;
        WriteOutcome outcome = writeFile("mine.scr", std::string(1968, 'n'));
        return outcome.error == EFBIG && outcome.inPlace == InPlaceOutcome::OldContentsBack ? 0 : 1;
    });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(contents("mine.scr"), std::string(500, 'o'));
}

TEST_F(InPlaceTest, AFullDiskIsFoundBeforeAByteChanges) {
    fs::create_directory("tiny");
    if (::mount("tmpfs", "tiny", "tmpfs", 0, "size=8k") != 0) GTEST_SKIP() << "cannot mount a tmpfs here";
    makeFile("tiny/filler", std::string(4096, 'f'));
    makeFile("tiny/mine.scr", "old");
    ASSERT_EQ(::chown("tiny/mine.scr", Nobody, Nobody), 0);
    ASSERT_EQ(::chmod("tiny", 0755), 0);
    ASSERT_EQ(::chmod(directory.c_str(), 0755), 0);
    int result = asNobody([] {
        WriteOutcome outcome = writeFile("tiny/mine.scr", std::string(20000, 'n'));
        return outcome.error == ENOSPC && outcome.inPlace == InPlaceOutcome::Written ? 0 : 1;
    });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(contents("tiny/mine.scr"), "old");
}

}  // namespace
}  // namespace pcs
