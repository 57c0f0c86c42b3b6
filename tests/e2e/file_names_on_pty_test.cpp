// File names as users have them, through the program on a terminal: paths of
// any length typed or given on the command line, UTF-8 names, the rewrite in
// place in a locked directory, and bad names that each get a clear answer.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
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

// Two messages in a row hold the prompt box for about six seconds, so 12 leaves as much again for
// the program's own work.
constexpr double MessageTimeout = 12.0;  // a message stays about three seconds, two of them six
using testing::Nobody;

// The standard library has no + for two string views, which is what chained keys are. The first +
// here yields a std::string, and the library's own + carries on from there; adding "" turns a
// single key into a std::string.
std::string operator+(std::string_view a, std::string_view b) { return std::string(a) + std::string(b); }

// Takes in the direct entries only, a subdirectory by its name. The order of a directory_iterator
// is unspecified, so a set makes the comparisons exact without depending on it; a stray file
// beside the expected ones makes them fail.
std::set<std::string> entriesOf(const fs::path& directory) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(directory)) names.insert(entry.path().filename().string());
    return names;
}

// A directory chain of about `bytes` bytes, made under `base`; returned relative to it.
std::string deepDirectories(const fs::path& base, std::size_t bytes) {
    // Rounds down to whole directories of 201 bytes, slash included: for 3800 it stops at 18 of
    // them, 3618 bytes, because a nineteenth would make 3819. The trailing slash stays, so a file
    // name can be appended directly.
    std::string path;
    while (path.size() + 201 <= bytes) path += std::string(200, 'd') + "/";
    fs::create_directories(base / path);
    return path;
}

// The stream is a temporary, closed at the end of the statement, so the bytes are in the file
// before a session starts to read it.
void write(const fs::path& path, std::string_view bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// Also the gate between two commands: the labels return once a message's pause is over, and the
// next keys are sent only then.
bool mainLabelsBack(PtySession& session) {
    return session.waitFor([&] { return session.rowText(25).starts_with("1Help   2File"); }, MessageTimeout);
}

// Polled while the save may still be under way, so existence is tested before the contents are
// read. A start is enough, because a saved design is longer than the text typed into it.
bool fileHolds(const fs::path& path, std::string_view start) {
    return fs::exists(path) && contents(path).starts_with(start);
}

// With 18 directories and the 255-byte name the relative path has 3873 bytes. That leaves room for
// the workshop's own path in front before Linux's limit of 4096, which the absolute form needs.
struct LongPaths : ::testing::Test {
    TemporaryDirectory workshop;
    const std::string name = std::string(251, 'n') + ".scr";  // 255 bytes, the longest a name may be
    std::string relative;                                     // about 3800 bytes of directories, then the name
    void SetUp() override {
        relative = deepDirectories(workshop.path, 3800) + name;
        write(workshop.path / relative, "from far away");
    }
};

TEST_F(LongPaths, FromTheCommandLineLoadedAndSavedBack) {
    PtySession session(PtyOptions{.arguments = {relative}, .directory = workshop.path.string()});
    ASSERT_TRUE(session.passTitlePages());
    ASSERT_TRUE(session.waitFor([&] { return session.rowText(1).starts_with("from far away"); }));
    // Overwrites the first letter on the display. Without this change the file would already
    // satisfy the last check before anything was saved.
    session.send("F");
    session.send(key::F2 + key::F2);  // the name is the default, its end in the field
    // The path is far wider than the field, so only its tail is shown, with « where the front is
    // cut off.
    ASSERT_TRUE(session.waitFor([&] {
        return session.rowText(22).find("Filename:«nnnnnnnnnnnn.scr │") != std::string::npos;
    })) << session.rowText(22);
    session.send(key::Enter);
    EXPECT_TRUE(session.waitFor([&] { return fileHolds(workshop.path / relative, "From far away"); }, MessageTimeout));
}

TEST_F(LongPaths, TypedAbsoluteAndRelativeLoadedAndSaved) {
    PtySession session(PtyOptions{.directory = workshop.path.string()});
    ASSERT_TRUE(session.passTitlePages());
    const std::string absolute = (workshop.path / relative).string();
    session.send(key::F2 + key::F3 + absolute + key::Enter);
    ASSERT_TRUE(session.waitFor([&] { return session.rowText(1).starts_with("from far away"); }, MessageTimeout));
    ASSERT_TRUE(mainLabelsBack(session));
    // Keeps the directories with their slash and puts another 255-byte name behind them. No such
    // file exists yet, so finding it proves the save.
    const std::string copy = relative.substr(0, relative.size() - name.size()) + std::string(251, 'c') + ".scr";
    session.send(key::F2 + key::F2 + copy + key::Enter);
    EXPECT_TRUE(session.waitFor([&] { return fileHolds(workshop.path / copy, "from far away"); }, MessageTimeout));
}

TEST(CommandLine, AQuotedNameWithBlanksIsOneNameAndAMissingOneIsTheFirstSave) {
    TemporaryDirectory workshop;
    write(workshop.path / "my login screen.scr", "with blanks");
    {
        PtySession session(PtyOptions{.arguments = {"my login screen.scr"}, .directory = workshop.path.string()});
        ASSERT_TRUE(session.passTitlePages());
        EXPECT_TRUE(session.waitFor([&] { return session.rowText(1).starts_with("with blanks"); }));
    }
    // Only the second argument becomes a file name: the entries compared at the end hold nothing
    // named after the first or the third.
    PtySession session(PtyOptions{.arguments = {"q", "not yet.scr", "ignored"}, .directory = workshop.path.string()});
    ASSERT_TRUE(session.waitFor([&] { return session.rowContains(4, "Panelcraftsmith - Version"); }));
    session.send(" ");
    ASSERT_TRUE(session.waitFor([&] { return session.rowContains(19, "Thank You,"); }));
    session.send(" ");  // the load comes before the main loop: its message first
    ASSERT_TRUE(session.waitFor([&] { return session.rowContains(22, "Non-Existant File"); }, MessageTimeout));
    ASSERT_TRUE(mainLabelsBack(session));
    session.send("first");
    // Enter alone accepts the name offered, which is the missing file's name from the command
    // line.
    session.send(key::F2 + key::F2 + key::Enter);
    EXPECT_TRUE(session.waitFor([&] { return fileHolds(workshop.path / "not yet.scr", "first"); }, MessageTimeout));
    EXPECT_EQ(entriesOf(workshop.path), (std::set<std::string>{"my login screen.scr", "not yet.scr"}));
}

TEST(CommandLine, TrailingBlanksOfTheNameAreNotPartOfIt) {
    TemporaryDirectory workshop;
    write(workshop.path / "demo.scr", "the demo");
    PtySession session(PtyOptions{.arguments = {"demo.scr  "}, .directory = workshop.path.string()});
    ASSERT_TRUE(session.passTitlePages());
    ASSERT_TRUE(session.waitFor([&] { return session.rowText(1).starts_with("the demo"); }));
    // Changes the text so that the save can be told from the file as it was written above.
    session.send("The");
    session.send(key::F2 + key::F2 + key::Enter);  // the name taken is the default
    EXPECT_TRUE(session.waitFor([&] { return fileHolds(workshop.path / "demo.scr", "The demo"); }, MessageTimeout));
    // One entry means the save went to the file that was loaded, not to a second one whose name
    // ends in blanks.
    EXPECT_EQ(entriesOf(workshop.path), std::set<std::string>{"demo.scr"});
}

TEST(Utf8Names, CafeIsSavedAsUtf8ListedAndLoadedBackByTypingIt) {
    TemporaryDirectory workshop;
    write(workshop.path / "caf\x82.old", "old");  // not UTF-8: shown with the stand-in
    PtySession session(PtyOptions{.directory = workshop.path.string()});
    ASSERT_TRUE(session.passTitlePages());
    session.send("crème brûlée");
    session.send(key::F2 + key::F2 + "café" + key::Enter);
    ASSERT_TRUE(session.waitFor(
        [&] {
            // The name reaches the disk as UTF-8, c3 a9 for é, while the design's text keeps one
            // byte for each character: è is 8a in code page 437.
            return fileHolds(workshop.path / "caf\xc3\xa9",
                             "cr\x8a"
                             "me");
        },
        MessageTimeout));
    // In code page 437 é is 82, so this file would appear if the name were written in the design's
    // character set.
    EXPECT_FALSE(fs::exists(workshop.path / "caf\x82"));

    // Byte 82 sorts before c3, which puts the old name on row 3 and café on row 4.
    session.send(key::F2 + key::F4);  // sorted by their bytes: the old name first
    ASSERT_TRUE(session.waitFor([&] { return session.rowText(4).starts_with("café "); })) << session.screenText();
    EXPECT_TRUE(session.rowText(3).starts_with("caf■.old ")) << session.rowText(3);
    session.send(" ");
    ASSERT_TRUE(session.waitFor([&] { return session.rowText(25).starts_with("1Help   2Save"); }));
    session.send(key::F10 + "\x1b[20~");  // back to the main mode, F9: an empty design
    // The text must be seen to go first; otherwise row 1 would still show it and the load below
    // would prove nothing.
    ASSERT_TRUE(session.waitFor([&] { return session.rowText(1) == std::string(80, ' '); }));
    ASSERT_TRUE(mainLabelsBack(session));
    session.send(key::F2 + key::F3 + "café" + key::Enter);
    ASSERT_TRUE(session.waitFor([&] { return session.rowText(1).starts_with("crème brûlée"); }, MessageTimeout));
    ASSERT_TRUE(mainLabelsBack(session));
    session.send(key::F2 + key::F3 + "caf■.old" + key::Enter);  // chosen by the name shown
    EXPECT_TRUE(session.waitFor([&] { return session.rowText(1).starts_with("old "); }, MessageTimeout));
}

// A file nobody may write, in a directory nobody may only read and enter.
struct LockedDirectory : ::testing::Test {
    TemporaryDirectory workshop;
    fs::path locked;
    void SetUp() override {
        // The sessions run as nobody and have to pass through this directory to reach the locked
        // one.
        fs::permissions(workshop.path, fs::perms::all);
        locked = workshop.path / "locked";
        fs::create_directory(locked);
        write(locked / "mine.scr", "the old design");
        // Giving a file away needs root, so the setup fails here without it. The directory itself
        // keeps its owner, which leaves nobody with the rights of others.
        ASSERT_EQ(::chown((locked / "mine.scr").c_str(), Nobody, Nobody), 0);
        // Mode 0755, set after the file is made. Nobody can list and enter but not create, rename
        // or delete, so a save cannot go through a new file that replaces the old one.
        fs::permissions(locked, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                    fs::perms::others_read | fs::perms::others_exec);
    }
    // Tells a rewrite from a replacement: writing in place keeps the inode number, renaming
    // another file over it brings a new one. A failed stat gives 0.
    ino_t inode() const {
        struct stat status {};
        return ::stat((locked / "mine.scr").c_str(), &status) == 0 ? status.st_ino : 0;
    }
};

TEST_F(LockedDirectory, AWritableFileIsSavedInPlace) {
    const ino_t before = inode();
    PtySession session(PtyOptions{.arguments = {"mine.scr"}, .directory = locked.string(), .asNobody = true});
    ASSERT_TRUE(session.passTitlePages());
    ASSERT_TRUE(session.waitFor([&] { return session.rowText(1).starts_with("the old design"); }));
    session.send("THE NEW");
    session.send(key::F2 + key::F2 + key::Enter);
    ASSERT_TRUE(session.waitFor([&] { return fileHolds(locked / "mine.scr", "THE NEW design"); }, MessageTimeout));
    EXPECT_EQ(contents(locked / "mine.scr").size(), 1968u);
    EXPECT_EQ(inode(), before);
    EXPECT_EQ(entriesOf(locked), std::set<std::string>{"mine.scr"});
    ASSERT_TRUE(mainLabelsBack(session));
    // Confirms that the directory really refuses new files, so the save before it had to be done
    // in place.
    session.send(key::F2 + key::F2 + "other.scr" + key::Enter);  // a new file still cannot be made there
    EXPECT_TRUE(
        session.waitFor([&] { return session.rowContains(22, "Cannot write: no permission"); }, MessageTimeout));
}

// The limit of 1000 bytes lies between the two sizes: the new design of 1968 bytes cannot be
// finished, while the old 14 bytes still fit when they are written back.
TEST_F(LockedDirectory, AFailureMidwayWritesTheOldContentsBackAndSaysSo) {
    // The 1968 bytes of a design do not fit: the write stops midway.
    PtySession session(
        PtyOptions{.arguments = {"mine.scr"}, .directory = locked.string(), .asNobody = true, .fileSizeLimit = 1000});
    ASSERT_TRUE(session.passTitlePages());
    ASSERT_TRUE(session.waitFor([&] { return session.rowText(1).starts_with("the old design"); }));
    session.send("THE NEW");
    session.send(key::F2 + key::F2 + key::Enter);
    // The two messages follow each other in the same row, so they are awaited in this order.
    ASSERT_TRUE(session.waitFor([&] { return session.rowContains(22, "Cannot write: too large"); }, MessageTimeout));
    ASSERT_TRUE(session.waitFor([&] { return session.rowContains(22, "Old contents written back"); }, MessageTimeout));
    ASSERT_TRUE(mainLabelsBack(session));
    // Compared whole, not by its start: anything left of the failed write behind the 14 old bytes
    // would show.
    EXPECT_EQ(contents(locked / "mine.scr"), "the old design");
    EXPECT_TRUE(session.rowText(1).starts_with("THE NEW design"));  // the design is still there
    EXPECT_EQ(entriesOf(locked), std::set<std::string>{"mine.scr"});
}

// Each bad name gets an answer in the prompt box; nothing but the named file changes.
enum class Answer { Saved, Message, Cancelled };

// The name becomes part of the test's name, where googletest allows only letters, digits and
// underscores; what is sent to the program is the typed text.
struct BadName {
    const char* name;
    std::string typed;
    Answer answer;
    std::string expected;           // the file saved, or the message in the box
    std::string afterMessage = {};  // the keys that end the question asked again
};

class BadNames : public ::testing::TestWithParam<BadName> {};

TEST_P(BadNames, AClearAnswerAndNothingElseChanged) {
    const BadName& bad = GetParam();
    TemporaryDirectory workshop;
    // The folder and the plain file are targets for the cases that name a directory or a path
    // leading through a file.
    fs::create_directory(workshop.path / "folder");
    write(workshop.path / "plain.scr", "plain");
    // Taken before the program starts. Only a case that saves adds to it, so a file made by a name
    // run as a command would break the final comparison.
    std::set<std::string> expected = entriesOf(workshop.path);
    PtySession session(PtyOptions{.directory = workshop.path.string()});
    ASSERT_TRUE(session.passTitlePages());
    session.send("keep this");
    session.send(key::F2 + key::F2 + bad.typed);
    ASSERT_TRUE(session.waitFor([&] { return session.rowContains(22, "Filename:"); }, MessageTimeout));
    session.send(key::Enter);
    switch (bad.answer) {
    case Answer::Saved:
        expected.insert(bad.expected);
        ASSERT_TRUE(
            session.waitFor([&] { return fileHolds(workshop.path / bad.expected, "keep this"); }, MessageTimeout));
        break;
    case Answer::Message:
        ASSERT_TRUE(session.waitFor([&] { return session.rowContains(22, bad.expected); }, MessageTimeout))
            << session.rowText(22);
        // After "Redo from start" the question comes back and needs keys to end it; the other
        // messages return to the main labels by themselves.
        if (!bad.afterMessage.empty()) {
            ASSERT_TRUE(session.waitFor([&] { return session.rowContains(22, "Filename:"); }, MessageTimeout));
            session.send(bad.afterMessage);
        }
        break;
    // Nothing typed was accepted, so Enter meets an empty field and the box closes without a
    // message.
    case Answer::Cancelled:
        ASSERT_TRUE(session.waitFor([&] { return session.rowText(22) == std::string(80, ' '); }, MessageTimeout));
        EXPECT_NE(session.output().find('\a'), std::string::npos);  // what was not taken rang
        break;
    }
    ASSERT_TRUE(mainLabelsBack(session));
    EXPECT_TRUE(session.rowText(1).starts_with("keep this"));
    EXPECT_EQ(entriesOf(workshop.path), expected);
    EXPECT_EQ(contents(workshop.path / "plain.scr"), "plain");
}

// Rounds up, unlike deepDirectories, and makes nothing on disk. For 4096 it takes 21 directories,
// 4221 bytes, and the x makes 4222. Each part stays below 255 bytes, so only the total is too
// long.
std::string pathOfBytes(std::size_t bytes) {  // directories of 200 bytes each, then "x"
    std::string path;
    while (path.size() < bytes) path += std::string(200, 'd') + "/";
    return path + "x";
}

// Blanks around a name are dropped unless quotes enclose them; quotes count only at the start, and
// inside a name they are ordinary characters. A comma outside quotes, or text after the closing
// one, has the question asked again. The lengths 255 and 256 sit on either side of the limit for
// one name.
INSTANTIATE_TEST_SUITE_P(
    Names, BadNames,
    ::testing::Values(BadName{"Blanks", "  a b  ", Answer::Saved, "a b"},
                      BadName{"QuotedBlanksAndComma", "\"  a, b \"", Answer::Saved, "  a, b "},
                      BadName{"Quotes", "it's \"x\".scr", Answer::Saved, "it's \"x\".scr"},
                      BadName{"Comma", "a,b", Answer::Message, "Redo from start", key::Enter + ""},
                      BadName{"TextAfterTheQuote", "\"a\"b", Answer::Message, "Redo from start", key::Enter + ""},
                      BadName{"CommandSubstitution", "$(touch pwned)", Answer::Saved, "$(touch pwned)"},
                      BadName{"Semicolon", ";touch pwned", Answer::Saved, ";touch pwned"},
                      BadName{"Pipe", "|touch pwned", Answer::Saved, "|touch pwned"},
                      BadName{"LeadingDash", "-rf", Answer::Saved, "-rf"},
                      // A line feed, and a line end inside a bracketed paste, ring and are not taken.
                      BadName{"PastedNewline", "ab\ncd", Answer::Saved, "abcd"},
                      BadName{"BracketedPasteWithANewline", "\x1b[200~ab\r\ncd\x1b[201~", Answer::Saved, "abcd"},
                      BadName{"OnlyCharactersWithoutAGlyph", "日本", Answer::Cancelled, ""},
                      BadName{"LongestName", std::string(255, 'n'), Answer::Saved, std::string(255, 'n')},
                      BadName{"NameTooLong", std::string(256, 'n'), Answer::Message, "Cannot write: name too long"},
                      BadName{"PathTooLong", pathOfBytes(4096), Answer::Message, "Cannot write: name too long"},
                      BadName{"Directory", "folder", Answer::Message, "Cannot write: a directory"},
                      BadName{"ThroughAFile", "plain.scr/x", Answer::Message, "Cannot write: file in path"}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace pcs
