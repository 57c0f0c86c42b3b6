// Files that try to hurt the user, tried through the program on a terminal: a
// link planted by another user in a shared sticky directory, and a sparse file
// of 200 GB (on a tmpfs of the test's own) that must load at once.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/file_fixtures.h"
#include "support/nobody.h"
#include "support/pty_session.h"
#include "support/terminal_keys.h"

namespace pcs {
namespace {

namespace fs = std::filesystem;
using testing::contents;
using testing::PtyOptions;
using testing::PtySession;
using testing::TemporaryDirectory;
namespace key = testing::key;

constexpr double MessageTimeout = 10.0;

TEST(HostileFiles, AnotherUsersLinkInASharedStickyDirectoryIsNotFollowed) {
    if (geteuid() != 0) GTEST_SKIP() << "needs root to plant a link as another user";
    TemporaryDirectory directory;
    fs::permissions(directory.path, fs::perms::all);
    fs::path shared = directory.path / "shared";
    fs::create_directory(shared);
    fs::permissions(shared, fs::perms::all | fs::perms::sticky_bit);  // as /tmp
    fs::path secret = directory.path / "secret";
    std::ofstream(secret) << "root's own";
    fs::permissions(secret, fs::perms::owner_read | fs::perms::owner_write);
    pid_t planter = fork();
    ASSERT_GE(planter, 0);
    if (planter == 0) {
        if (!testing::dropToNobody()) _exit(2);
        _exit(symlink(secret.c_str(), (shared / "notes").c_str()) == 0 ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(planter, &status, 0), planter);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    PtySession session(PtyOptions{.directory = shared.string()});
    ASSERT_TRUE(session.passTitlePages());
    session.send("the design");
    session.send(std::string(key::F2) + std::string(key::F2) + "notes\r");
    EXPECT_TRUE(session.waitFor([&] { return session.rowContains(22, "Refused: other user's link"); }, MessageTimeout))
        << session.rowText(22);
    ASSERT_TRUE(session.waitFor([&] { return session.rowText(25).starts_with("1Help   2File"); }, MessageTimeout));
    EXPECT_EQ(contents(secret), "root's own");
    EXPECT_TRUE(fs::is_symlink(shared / "notes"));
}

// A tmpfs of the test's own, gone with it.
struct OwnTmpfs {
    TemporaryDirectory directory;
    bool mounted = false;
    OwnTmpfs() { mounted = mount("tmpfs", directory.path.c_str(), "tmpfs", 0, "size=16m") == 0; }
    ~OwnTmpfs() {
        if (mounted) umount2(directory.path.c_str(), MNT_DETACH);
    }
};

TEST(HostileFiles, A200GigabyteSparseFileLoadsAtOnce) {
    OwnTmpfs tmpfs;
    if (!tmpfs.mounted) GTEST_SKIP() << "cannot mount a tmpfs here (needs root)";
    const fs::path big = tmpfs.directory.path / "big.scr";
    {
        int fd = open(big.c_str(), O_WRONLY | O_CREAT, 0644);
        ASSERT_GE(fd, 0);
        constexpr off_t Gigabyte = 1LL << 30;
        ASSERT_EQ(pwrite(fd, "first\r\n", 7, 0), 7);
        ASSERT_EQ(pwrite(fd, "second\r\n", 8, 100 * Gigabyte), 8);  // after a hole of 100 GB
        ASSERT_EQ(ftruncate(fd, 200 * Gigabyte), 0);
        close(fd);
    }
    PtySession session(PtyOptions{.directory = tmpfs.directory.path.string()});
    ASSERT_TRUE(session.passTitlePages());
    session.send(std::string(key::F2) + std::string(key::F3) + "big.scr\r");
    // Reading all of it took minutes; skipping its holes takes a moment.
    ASSERT_TRUE(session.waitFor(
        [&] { return session.rowText(1).starts_with("first ") && session.rowText(2).starts_with("second "); },
        MessageTimeout))
        << "[" << session.rowText(1) << "] [" << session.rowText(22) << "]";
    ASSERT_TRUE(session.waitFor([&] { return session.rowText(25).starts_with("1Help   2File"); }));
}

}  // namespace
}  // namespace pcs
