// File faults tried for real, through the program on a terminal: a load or save
// that cannot be done says why in the prompt box, never hangs, and leaves the
// design and every file as they were.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "support/file_faults.h"
#include "support/pty_session.h"
#include "support/screen_checks.h"

namespace pcs {
namespace {

namespace fs = std::filesystem;
using namespace testing;

const std::string F2(key::F2), F3(key::F3);

// The design on the display, the message in the prompt box, the labels back after
// the pause, the design still in memory: saved elsewhere it holds what was typed.
void expectRefusedKeepingTheDesign(PtySession& session, const FaultDirectory& workshop, const FileFault& fault) {
    ASSERT_TRUE(shows(session, {rowHas(22, fault.message)}));
    ASSERT_TRUE(shows(session, {labelLine(MainLabels), rowStartsWith(1, "keep this"), blankRow(22)}));
    session.send(F2 + F2 + "copy.scr\r");
    ASSERT_TRUE(shows(session, {holds("copy.scr written", [&] { return fs::exists(workshop.path / "copy.scr"); })}));
    EXPECT_EQ(contents(workshop.path / "copy.scr").substr(0, 10), "keep this ");
}

class RefusedLoad : public ::testing::TestWithParam<FileFault> {};

TEST_P(RefusedLoad, SaysWhyAndKeepsTheDesign) {
    const FileFault& fault = GetParam();
    FaultDirectory workshop;
    if (!fault.prepare(workshop.path)) GTEST_SKIP() << "this machine cannot make the fault";
    PtySession session(PtyOptions{.directory = workshop.path.string(), .asNobody = fault.asNobody});
    ASSERT_TRUE(session.passTitlePages());
    session.send("keep this");
    session.send(F2 + F3 + fault.typed + "\r");
    expectRefusedKeepingTheDesign(session, workshop, fault);
}

INSTANTIATE_TEST_SUITE_P(Faults, RefusedLoad, ::testing::ValuesIn(fileFaults(FileUse::Read)), faultName);

class RefusedSave : public ::testing::TestWithParam<FileFault> {};

TEST_P(RefusedSave, SaysWhyAndLeavesTheOldFile) {
    const FileFault& fault = GetParam();
    FaultDirectory workshop;
    if (!fault.prepare(workshop.path)) GTEST_SKIP() << "this machine cannot make the fault";
    fs::path target = workshop.path / fault.typed;
    std::error_code noFile;  // a link loop has no status
    std::string before = fs::is_regular_file(target, noFile) ? contents(target) : "";
    PtySession session(PtyOptions{.directory = workshop.path.string(), .asNobody = fault.asNobody});
    ASSERT_TRUE(session.passTitlePages());
    session.send("keep this");
    session.send(F2 + F2 + fault.typed + "\r");
    ASSERT_TRUE(shows(session, {rowHas(22, fault.message)}));
    ASSERT_TRUE(shows(session, {labelLine(MainLabels), rowStartsWith(1, "keep this"), blankRow(22)}));
    if (!before.empty()) {
        EXPECT_EQ(contents(target), before);
    }
    fs::permissions(workshop.path, fs::perms::all);
    session.send(F2 + F2 + "copy.scr\r");  // the design is still there
    ASSERT_TRUE(shows(session, {holds("copy.scr written", [&] { return fs::exists(workshop.path / "copy.scr"); })}));
    EXPECT_EQ(contents(workshop.path / "copy.scr").substr(0, 10), "keep this ");
}

INSTANTIATE_TEST_SUITE_P(Faults, RefusedSave, ::testing::ValuesIn(fileFaults(FileUse::Write)), faultName);

TEST(OddFileNames, AreUsedExactlyAsTypedAndRunNothing) {
    FaultDirectory workshop;
    PtySession session(PtyOptions{.directory = workshop.path.string()});
    ASSERT_TRUE(session.passTitlePages());
    session.send("odd");
    for (const std::string name : {"a b.scr", ";touch pwned", "$(id)", "-rf", "it's.scr", "`id`"}) {
        SCOPED_TRACE(name);
        session.send(F2 + F2 + name + "\r");
        ASSERT_TRUE(shows(session, {holds("the file written", [&] { return fs::exists(workshop.path / name); })}));
        EXPECT_EQ(contents(workshop.path / name).size(), 1968u);
        ASSERT_TRUE(shows(session, {labelLine(MainLabels), blankRow(22)}));
    }
    EXPECT_FALSE(fs::exists(workshop.path / "pwned"));
    EXPECT_FALSE(fs::exists("pwned"));
}

TEST(HugeFiles, ATwoGigabyteSparseFileLoadsWithoutHanging) {
    FaultDirectory workshop;
    {
        int fd = ::open((workshop.path / "big.scr").c_str(), O_WRONLY | O_CREAT, 0644);
        ASSERT_EQ(::ftruncate(fd, 2LL << 30), 0);
        ::close(fd);
    }
    PtySession session(PtyOptions{.directory = workshop.path.string()});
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
