// File faults tried for real, through the program on a terminal: a load or save
// that cannot be done says why in the prompt box, never hangs, and leaves the
// design and every file as they were.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "support/pty_session.h"
#include "support/screen_checks.h"

namespace pcs {
namespace {

namespace fs = std::filesystem;
using namespace testing;

const std::string F2(key::F2), F3(key::F3);

std::string contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

struct Workshop {
    fs::path directory;
    Workshop() {
        std::string pattern = (fs::temp_directory_path() / "pcs-faults-XXXXXX").string();
        directory = ::mkdtemp(pattern.data());
        fs::permissions(directory, fs::perms::all);  // nobody may work here too
    }
    ~Workshop() {
        ::umount2((directory / "d").c_str(), MNT_DETACH);
        std::error_code ignored;
        fs::permissions(directory, fs::perms::all, ignored);
        fs::remove_all(directory, ignored);
    }
};

struct Fault {
    const char* name;
    std::string typedName;               // answered to "Filename:"
    const char* message;                 // what the prompt box says
    std::function<void(const fs::path&)> prepare;
    bool asNobody = false;
};

// The design on the display, the message in the prompt box, the labels back after
// the pause, the design still in memory: saved elsewhere it holds what was typed.
void expectRefusedKeepingTheDesign(PtySession& session, const Workshop& workshop, const Fault& fault) {
    ASSERT_TRUE(shows(session, {rowHas(22, fault.message)}));
    ASSERT_TRUE(shows(session, {labelLine(MainLabels), rowStartsWith(1, "keep this"), blankRow(22)}));
    session.send(F2 + F2 + "copy.scr\r");
    ASSERT_TRUE(shows(session, {holds("copy.scr written", [&] { return fs::exists(workshop.directory / "copy.scr"); })}));
    EXPECT_EQ(contents(workshop.directory / "copy.scr").substr(0, 10), "keep this ");
}

class RefusedLoad : public ::testing::TestWithParam<Fault> {};

TEST_P(RefusedLoad, SaysWhyAndKeepsTheDesign) {
    const Fault& fault = GetParam();
    Workshop workshop;
    fault.prepare(workshop.directory);
    PtySession session(PtyOptions{.directory = workshop.directory.string(), .asNobody = fault.asNobody});
    ASSERT_TRUE(session.passTitlePages());
    session.send("keep this");
    session.send(F2 + F3 + fault.typedName + "\r");
    expectRefusedKeepingTheDesign(session, workshop, fault);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, RefusedLoad,
    ::testing::Values(
        Fault{"Missing", "absent.scr", "Non-Existant File", [](const fs::path&) {}},
        Fault{"Directory", "folder", "Cannot read: a directory", [](const fs::path& d) { fs::create_directory(d / "folder"); }},
        Fault{"Fifo", "pipe", "Cannot read: not a file", [](const fs::path& d) { ::mkfifo((d / "pipe").c_str(), 0666); }},
        Fault{"DevZero", "/dev/zero", "Cannot read: not a file", [](const fs::path&) {}},
        Fault{"DevUrandom", "/dev/urandom", "Cannot read: not a file", [](const fs::path&) {}},
        Fault{"LinkLoop", "loop", "Cannot read: link loop", [](const fs::path& d) { fs::create_symlink("loop", d / "loop"); }},
        Fault{"DanglingLink", "gone", "Cannot read: broken link",
              [](const fs::path& d) { fs::create_symlink("nowhere", d / "gone"); }},
        Fault{"Unreadable", "secret.scr", "Cannot read: no permission",
              [](const fs::path& d) {
                  std::ofstream(d / "secret.scr") << "hidden";
                  fs::permissions(d / "secret.scr", fs::perms::owner_write);
              },
              true}),
    [](const auto& test) { return std::string(test.param.name); });

class RefusedSave : public ::testing::TestWithParam<Fault> {};

TEST_P(RefusedSave, SaysWhyAndLeavesTheOldFile) {
    const Fault& fault = GetParam();
    Workshop workshop;
    fault.prepare(workshop.directory);
    if (IsSkipped()) return;
    fs::path target = workshop.directory / fault.typedName;
    std::string before = fs::exists(target) && fs::is_regular_file(target) ? contents(target) : "";
    PtySession session(PtyOptions{.directory = workshop.directory.string(), .asNobody = fault.asNobody});
    ASSERT_TRUE(session.passTitlePages());
    session.send("keep this");
    session.send(F2 + F2 + fault.typedName + "\r");
    ASSERT_TRUE(shows(session, {rowHas(22, fault.message)}));
    ASSERT_TRUE(shows(session, {labelLine(MainLabels), rowStartsWith(1, "keep this"), blankRow(22)}));
    if (!before.empty()) {
        EXPECT_EQ(contents(target), before);
    }
    fs::permissions(workshop.directory, fs::perms::all);
    session.send(F2 + F2 + "copy.scr\r");  // the design is still there
    ASSERT_TRUE(shows(session, {holds("copy.scr written", [&] { return fs::exists(workshop.directory / "copy.scr"); })}));
    EXPECT_EQ(contents(workshop.directory / "copy.scr").substr(0, 10), "keep this ");
}

void fillTinyDisk(const fs::path& d) {
    fs::create_directory(d / "d");
    if (::mount("tmpfs", (d / "d").c_str(), "tmpfs", 0, "size=16k") != 0) {
        GTEST_SKIP() << "cannot mount a tmpfs here";
    }
    std::ofstream(d / "d" / "old.scr") << "the old file";
    int fd = ::open((d / "d" / "filler").c_str(), O_WRONLY | O_CREAT, 0644);
    std::string block(4096, 'f');
    while (::write(fd, block.data(), block.size()) > 0) {
    }
    while (::write(fd, block.data(), 1) > 0) {  // the last bytes of the last page
    }
    ::close(fd);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, RefusedSave,
    ::testing::Values(
        Fault{"FullDisk", "d/old.scr", "Cannot write: disk full", fillTinyDisk},
        Fault{"ReadOnlyDirectory", "x.scr", "Cannot write: no permission",
              [](const fs::path& d) {
                  using fs::perms;
                  fs::permissions(d, perms::owner_all | perms::group_read | perms::group_exec | perms::others_read |
                                         perms::others_exec);
              },
              true},
        Fault{"ReadOnlyFile", "ro.scr", "Cannot write: no permission",
              [](const fs::path& d) {
                  std::ofstream(d / "ro.scr") << "read only";
                  fs::permissions(d / "ro.scr", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
              },
              true},
        Fault{"NoSuchDirectory", "nodir/x.scr", "Cannot write: no directory", [](const fs::path&) {}},
        Fault{"ADirectory", "folder", "Cannot write: a directory",
              [](const fs::path& d) { fs::create_directory(d / "folder"); }},
        Fault{"LinkToDevFull", "full.scr", "Cannot write: not a file",
              [](const fs::path& d) { fs::create_symlink("/dev/full", d / "full.scr"); }}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(OddFileNames, AreUsedExactlyAsTypedAndRunNothing) {
    Workshop workshop;
    PtySession session(PtyOptions{.directory = workshop.directory.string()});
    ASSERT_TRUE(session.passTitlePages());
    session.send("odd");
    for (const std::string name : {"a b.scr", ";touch pwned", "$(id)", "-rf", "it's.scr", "`id`"}) {
        SCOPED_TRACE(name);
        session.send(F2 + F2 + name + "\r");
        ASSERT_TRUE(shows(session, {holds("the file written", [&] { return fs::exists(workshop.directory / name); })}));
        EXPECT_EQ(contents(workshop.directory / name).size(), 1968u);
        ASSERT_TRUE(shows(session, {labelLine(MainLabels), blankRow(22)}));
    }
    EXPECT_FALSE(fs::exists(workshop.directory / "pwned"));
    EXPECT_FALSE(fs::exists("pwned"));
}

TEST(HugeFiles, ATwoGigabyteSparseFileLoadsWithoutHanging) {
    Workshop workshop;
    {
        int fd = ::open((workshop.directory / "big.scr").c_str(), O_WRONLY | O_CREAT, 0644);
        ASSERT_EQ(::ftruncate(fd, 2LL << 30), 0);
        ::close(fd);
    }
    PtySession session(PtyOptions{.directory = workshop.directory.string()});
    ASSERT_TRUE(session.passTitlePages());
    session.send("before");
    ASSERT_TRUE(shows(session, {rowStartsWith(1, "before")}));
    session.send(F2 + F3 + "big.scr\r");
    // Zero bytes are dropped: the file holds an empty design, and the editor goes on.
    ASSERT_TRUE(shows(session, {blankRow(1), blankRow(22), labelLine(MainLabels), cursorAt(1, 1)},
                      4 * PtySession::Patience));  // two gigabytes read under the sanitizers
    session.send("after");
    EXPECT_TRUE(shows(session, {rowStartsWith(1, "after")}));
}

}  // namespace
}  // namespace pcs
