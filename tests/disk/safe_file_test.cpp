// Saving and loading against real files: every way a save can fail leaves the
// old file as it was, and every name that is not a readable regular file is
// refused at once. Each test works in a fresh temporary directory.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "support/file_fixtures.h"

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "disk/file_errors.h"
#include "disk/safe_file_read.h"
#include "disk/safe_file_write.h"
#include "files/file_messages.h"
#include "support/nobody.h"

namespace pcs {
namespace {

namespace fs = std::filesystem;
using testing::contents;
using testing::inChild;
using testing::makeFile;

mode_t modeOf(const fs::path& path) {
    struct stat status {};
    EXPECT_EQ(::stat(path.c_str(), &status), 0);
    return status.st_mode & 07777;
}

struct SafeFileTest : ::testing::Test {
    fs::path directory;
    fs::path previous = fs::current_path();
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "pcs-files-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        directory = pattern;
        fs::current_path(directory);
    }
    void TearDown() override {
        fs::current_path(previous);
        fs::permissions(directory, fs::perms::all);
        fs::remove_all(directory);
    }
    // Nothing but the named files: no temporary file left behind.
    std::vector<std::string> names() const {
        std::vector<std::string> found;
        for (const auto& entry : fs::directory_iterator(directory)) found.push_back(entry.path().filename());
        std::sort(found.begin(), found.end());
        return found;
    }
};

TEST_F(SafeFileTest, WritesTheBytesAndKeepsTheOldMode) {
    ASSERT_EQ(writeFileSafely("new.scr", "fresh"), 0);
    EXPECT_EQ(contents("new.scr"), "fresh");
    mode_t mask = ::umask(0);
    ::umask(mask);
    EXPECT_EQ(modeOf("new.scr"), 0666 & ~mask);

    makeFile("old.scr", "old");
    ::chmod("old.scr", 0640);
    ASSERT_EQ(writeFileSafely("old.scr", "replaced"), 0);
    EXPECT_EQ(contents("old.scr"), "replaced");
    EXPECT_EQ(modeOf("old.scr"), 0640u);
    EXPECT_EQ(names(), (std::vector<std::string>{"new.scr", "old.scr"}));
}

TEST_F(SafeFileTest, ALinkStaysALinkAndItsTargetGetsTheBytes) {
    fs::create_directory("designs");
    makeFile("designs/real.scr", "old");
    fs::create_symlink("designs/real.scr", "link.scr");
    fs::create_symlink("link.scr", "link2.scr");
    ASSERT_EQ(writeFileSafely("link2.scr", "new"), 0);
    EXPECT_TRUE(fs::is_symlink("link.scr"));
    EXPECT_TRUE(fs::is_symlink("link2.scr"));
    EXPECT_EQ(contents("designs/real.scr"), "new");

    fs::create_symlink("designs/later.scr", "dangling.scr");  // a save creates what the link names
    ASSERT_EQ(writeFileSafely("dangling.scr", "made"), 0);
    EXPECT_TRUE(fs::is_symlink("dangling.scr"));
    EXPECT_EQ(contents("designs/later.scr"), "made");
}

void setAge(const fs::path& path, std::chrono::hours age) {
    const auto then = std::chrono::system_clock::now() - age;
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(then.time_since_epoch()).count();
    const timespec times[2] = {{.tv_sec = seconds, .tv_nsec = 0}, {.tv_sec = seconds, .tv_nsec = 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW), 0) << path;
}

// What a killed save of a.scr left is removed by the next save of a.scr once it
// is a day old; anything else, another editor's save under way included, stays.
TEST_F(SafeFileTest, ASaveRemovesOnlyItsOwnFilesDayOldTemporary) {
    using std::chrono::hours;
    const std::string longName = std::string(210, 'n') + ".scr";  // saved through a stand-in name
    struct Leftover {
        std::string name;
        hours age;
        bool removed;
        std::function<void(const std::string&)> make = [](const std::string& path) { makeFile(path, "part"); };
    };
    std::vector<Leftover> leftovers = {
        {".a.scr.Ab12Cd", hours(25), true},
        {".panelcraftsmith.Zz09aa", hours(25), true},
        {".a.scr.Ef34Gh", hours(23), false},  // fresh: perhaps another editor saving now
        {".a.scr.Ab12C", hours(25), false},
        {".a.scr.Ab_2Cd", hours(25), false},
        {".b.scr.Ab12Cd", hours(25), false},  // another file's
        {"a.scr.Ab12Cd", hours(25), false},
        {".a.scr.Lk12Lk", hours(25), false, [](const std::string& path) { fs::create_symlink("a.scr", path); }},
        {".a.scr.Dr12Dr", hours(25), false, [](const std::string& path) { fs::create_directory(path); }},
        {".a.scr.Hl12Hl", hours(25), false,
         [](const std::string& path) {
             makeFile(path, "part");
             fs::create_hard_link(path, "kept-by-another-name");
         }},
    };
    if (::geteuid() == 0)
        leftovers.push_back({".a.scr.Ot12Ot", hours(25), false, [](const std::string& path) {
                                 makeFile(path, "part");
                                 ASSERT_EQ(::chown(path.c_str(), testing::Nobody, testing::Nobody),
                                           0);  // another user's
                             }});
    makeFile("a.scr", "old");
    for (const Leftover& leftover : leftovers) {
        leftover.make(leftover.name);
        setAge(leftover.name, leftover.age);
    }
    ASSERT_EQ(writeFileSafely("a.scr", "new"), 0);
    ASSERT_EQ(writeFileSafely(longName, "new"), 0);
    for (const Leftover& leftover : leftovers)
        EXPECT_EQ(fs::exists(fs::symlink_status(leftover.name)), !leftover.removed) << leftover.name;
    EXPECT_EQ(contents("a.scr"), "new");
}

TEST_F(SafeFileTest, NamesAreOnePathAsTyped) {
    for (const char* name : {";touch pwned", "$(id)", "-rf", "a b.scr", "`id`", "x|y&z"}) {
        SCOPED_TRACE(name);
        ASSERT_EQ(writeFileSafely(name, name), 0);
        EXPECT_EQ(contents(name), name);
        EXPECT_EQ(loadScreenFile(name).error, 0);
    }
    EXPECT_FALSE(fs::exists("pwned"));
}

// A full disk, a failing device, a file system that reports only at close, a
// rename refused: each step's failure is the save's failure.
TEST_F(SafeFileTest, EveryStepIsChecked) {
    makeFile("keep.scr", "precious");
    struct Case {
        const char* name;
        FileSystemCalls calls;
        int error;
        const char* message;
    };
    FileSystemCalls fullDisk;
    fullDisk.write = [](int, const void*, std::size_t) -> ssize_t { return errno = ENOSPC, -1; };
    FileSystemCalls shortWrites;  // a write that takes one byte at a time still writes all
    shortWrites.write = [](int fd, const void* data, std::size_t) { return ::write(fd, data, 1); };
    FileSystemCalls failingSync;
    failingSync.fsync = [](int) { return errno = EIO, -1; };
    FileSystemCalls failingClose;
    failingClose.close = [](int fd) { return ::close(fd), errno = EDQUOT, -1; };
    FileSystemCalls failingRename;
    failingRename.rename = [](const char*, const char*) { return errno = EXDEV, -1; };
    const Case cases[] = {
        {"full disk", fullDisk, ENOSPC, "Cannot write: disk full"},
        {"failing fsync", failingSync, EIO, "Cannot write: disk error"},
        {"full disk reported at close", failingClose, EDQUOT, "Cannot write: disk full"},
        {"rename refused", failingRename, EXDEV, "Cannot write file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int error = writeFileSafely("keep.scr", "new bytes", c.calls);
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(fileErrorMessage(FileAction::Write, error), c.message);
        EXPECT_EQ(contents("keep.scr"), "precious");
        EXPECT_EQ(names(), std::vector<std::string>{"keep.scr"});
    }
    ASSERT_EQ(writeFileSafely("keep.scr", "new bytes", shortWrites), 0);
    EXPECT_EQ(contents("keep.scr"), "new bytes");
}

// Bytes made as they are written: the pieces in order, and a maker that fails
// half way (a full disk under it, or its own failure) leaves the old file and
// no temporary behind.
TEST_F(SafeFileTest, BytesMadeInPiecesAreWrittenWholeOrNotAtAll) {
    makeFile("keep.png", "precious");
    auto pieces = [](int failure) {
        return [failure](const ByteSink& sink) {
            if (int error = sink("first ")) return error;
            if (failure != 0) return failure;
            return sink("second");
        };
    };
    FileSystemCalls fullAtSecondWrite;
    fullAtSecondWrite.write = [](int fd, const void* data, std::size_t size) -> ssize_t {
        static int writes = 0;
        return ++writes % 2 == 0 ? (errno = ENOSPC, -1) : ::write(fd, data, size);
    };
    EXPECT_EQ(writeFileSafely("keep.png", pieces(ENOMEM)), ENOMEM);
    EXPECT_EQ(writeFileSafely("keep.png", pieces(0), fullAtSecondWrite), ENOSPC);
    EXPECT_EQ(contents("keep.png"), "precious");
    EXPECT_EQ(names(), std::vector<std::string>{"keep.png"});
    ASSERT_EQ(writeFileSafely("keep.png", pieces(0)), 0);
    EXPECT_EQ(contents("keep.png"), "first second");
}

TEST_F(SafeFileTest, AFileSizeLimitIsAnErrorNotADeath) {
    makeFile("keep.scr", "precious");
    int result = inChild([] {
        rlimit limit{};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = 1000;
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return 100;
        return writeFileSafely("keep.scr", std::string(1968, 'x')) == EFBIG ? 0 : 1;
    });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(contents("keep.scr"), "precious");
}

TEST_F(SafeFileTest, LoadReadsTheRows) {
    makeFile("two.scr", "first\r\nsecond");
    LoadedScreen loaded = loadScreenFile("two.scr");
    ASSERT_EQ(loaded.error, 0);
    EXPECT_EQ(loaded.rows[1].substr(0, 7), "second ");
    EXPECT_EQ(loaded.rows[2], std::string(80, ' '));
}

}  // namespace
}  // namespace pcs
