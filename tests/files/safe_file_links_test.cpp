// The kernel's rule for links in shared sticky directories, kept by a save that
// follows links itself: another user's link there is not followed unless that
// user owns the directory. The links are planted by a child that drops to nobody.
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "disk/file_errors.h"
#include "disk/safe_file_write.h"
#include "support/editor_rig.h"
#include "support/nobody.h"

namespace pcs {
namespace {

namespace fs = std::filesystem;
using testing::Nobody;

std::string contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

// The link made by `owner` (root or nobody), as a user would make it.
void plantLink(const fs::path& target, const fs::path& link, uid_t owner) {
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (owner != 0 && (setgroups(0, nullptr) != 0 || setgid(owner) != 0 || setuid(owner) != 0)) _exit(2);
        _exit(symlink(target.c_str(), link.c_str()) == 0 ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "planting " << link;
}

struct LinkCase {
    const char* name;
    uid_t linkOwner;
    uid_t directoryOwner;
    gid_t directoryGroup;
    fs::perms directoryMode;
    bool followed;
};

constexpr fs::perms Shared = fs::perms::all | fs::perms::sticky_bit;

class LinkInADirectory : public ::testing::TestWithParam<LinkCase> {};

TEST_P(LinkInADirectory, IsFollowedOnlyAsTheKernelWould) {
    if (geteuid() != 0) GTEST_SKIP() << "needs root to plant another user's link";
    const LinkCase& link = GetParam();
    testing::EditorRig rig;  // for its fresh directory
    fs::permissions(rig.directory(), fs::perms::all);
    fs::path shared = rig.directory() / "shared";
    fs::create_directory(shared);
    fs::permissions(shared, link.directoryMode);
    ASSERT_EQ(chown(shared.c_str(), link.directoryOwner, link.directoryGroup), 0);
    fs::path secret = rig.directory() / "secret";
    std::ofstream(secret) << "root's own";
    fs::permissions(secret, fs::perms::owner_read | fs::perms::owner_write);
    plantLink(secret, shared / "notes", link.linkOwner);

    int error = writeFileSafely((shared / "notes").string(), "the design");
    EXPECT_TRUE(fs::is_symlink(shared / "notes"));
    if (link.followed) {
        EXPECT_EQ(error, 0);
        EXPECT_EQ(contents(secret), "the design");
    } else {
        EXPECT_EQ(error, UnsafeLink);
        EXPECT_EQ(contents(secret), "root's own");
        EXPECT_EQ(std::distance(fs::directory_iterator(shared), {}), 1) << "no temporary file left";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Links, LinkInADirectory,
    ::testing::Values(LinkCase{"OtherUsersLinkInASharedStickyDirectory", Nobody, 0, 0, Shared, false},
                      LinkCase{"OwnLinkInASharedStickyDirectory", 0, 0, 0, Shared, true},
                      LinkCase{"LinkOfTheStickyDirectorysOwner", Nobody, Nobody, Nobody, Shared, true},
                      LinkCase{"OtherUsersLinkWithoutTheStickyBit", Nobody, 0, 0, fs::perms::all, true},
                      // Writable by its group only: not world-writable, so not the kernel's case.
                      LinkCase{"OtherUsersLinkInAStickyGroupDirectory", Nobody, 0, Nobody,
                               fs::perms::owner_all | fs::perms::group_all | fs::perms::others_read |
                                   fs::perms::others_exec | fs::perms::sticky_bit,
                               true}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace pcs
