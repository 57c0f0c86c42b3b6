/*
 * Checks the copy of an unsaved design that is kept ready for a crash. refresh() takes the design
 * and its file name while the editor runs; writeNow() later puts that copy in a new file and
 * returns its name, or null when there is nothing to keep, and writeAndReport() does the same and
 * words the outcome. So a change reaches the disk only if a refresh came between it and the write.
 * The tests drive an editor by keys, refresh, write, and read the file back: 1968 bytes for a
 * plain 80x24 design, XBin for colours or another size.
 */
#include "files/emergency_save.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "disk/safe_file_write.h"
#include "formats/xbin.h"
#include "model/design_art.h"
#include "support/editor_rig.h"

namespace pcs {
namespace {

// Opened as binary so that CR LF and the zero bytes of XBin arrive as they are. A file that is not
// there reads as an empty string, so the size or content checks fail on it.
std::string contents(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

TEST(EmergencySave, NothingChangedWritesNothing) {
    testing::EditorRig rig;
    EmergencySave save;
    save.refresh(rig.editor);
    EXPECT_EQ(save.writeNow(), nullptr);
    EXPECT_TRUE(std::filesystem::is_empty(rig.directory()));
}

// A design with `typed` on it, named `name`, its emergency copy taken.
void takeCopy(testing::EditorRig& rig, EmergencySave& save, std::string_view typed, const char* name) {
    // The refresh comes last because it takes the name along with the cells; a name set after it
    // would not be in the copy.
    rig.type(typed);
    rig.editor.files.CurrentFileName = name;
    save.refresh(rig.editor);
}

TEST(EmergencySave, WritesTheDesignAsAScreenFileWithoutOverwritingAnything) {
    testing::EditorRig rig;
    EmergencySave save;
    takeCopy(rig, save, "kept", "menu.scr");
    // The link points at nothing, yet its name is taken: the write must neither follow it nor
    // replace it, and goes on to .save.1.
    std::filesystem::create_symlink("/etc/passwd-planted-target", "menu.scr.save");  // a planted link
    const char* written = save.writeNow();
    ASSERT_NE(written, nullptr);
    EXPECT_STREQ(written, "menu.scr.save.1");
    std::string bytes = contents(written);
    // 24 rows of 80 characters and CR LF: 24 x 82 = 1968.
    ASSERT_EQ(bytes.size(), 1968u);
    EXPECT_EQ(bytes.substr(0, 6), "kept  ");
    EXPECT_EQ(bytes.substr(80, 2), "\r\n");
    EXPECT_EQ(bytes.substr(1966), "\r\n");
    struct stat info {};
    ASSERT_EQ(::stat(written, &info), 0);
    // Readable and writable by the owner alone, since the design may be one its owner has not
    // shared.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    // Had the write gone through the link, its target would now exist.
    EXPECT_FALSE(std::filesystem::exists("/etc/passwd-planted-target"));
    // A second write of the same copy takes the next free number and leaves the first file alone.
    EXPECT_STREQ(save.writeNow(), "menu.scr.save.2");
}

TEST(EmergencySave, EachRefreshTakesTheLatestDesignAndName) {
    testing::EditorRig rig;
    EmergencySave save;
    rig.type("one");
    save.refresh(rig.editor);
    save.refresh(rig.editor);  // nothing new: kept as it was
    rig.type(" two");
    // The name changes along with the text, so the last refresh has to pick up both; the file is
    // then found under the new name.
    rig.editor.files.CurrentFileName = "art.scr";
    save.refresh(rig.editor);
    const char* written = save.writeNow();
    ASSERT_NE(written, nullptr);
    EXPECT_STREQ(written, "art.scr.save");
    EXPECT_EQ(contents(written).substr(0, 8), "one two ");
    // With nothing unsaved, the next refresh must also drop the copy already held, or a crash
    // after a save would leave a needless file.
    rig.editor.design.changedSinceSave = false;  // as after a save
    save.refresh(rig.editor);
    EXPECT_EQ(save.writeNow(), nullptr);
}

// A screen file would lose the colours: the copy is XBin, under the same name,
// and the report says so. Back in 07h it is a screen file again.
TEST(EmergencySave, ADesignInColoursIsKeptAsXBin) {
    testing::EditorRig rig;
    EmergencySave save;
    // Bit 7 is set: 9Eh is yellow on bright blue with iCE colours and blinks on blue without them,
    // so the copy has to carry the setting too.
    rig.editor.design.currentAttribute = 0x9E;
    rig.editor.design.setIceColours(true);
    takeCopy(rig, save, "hue", "art.ans");
    const std::string report = save.writeAndReport();
    EXPECT_EQ(report,
              "panelcraftsmith: the design was saved in art.ans.save (as XBin, with its colours and size)\n"
              "panelcraftsmith: it opens as any design: name it on the command line, or load it with F2 F3\n");
    ArtRead read = readXBin(contents("art.ans.save"));
    ASSERT_FALSE(read.error) << read.error->message;
    EXPECT_TRUE(read.art.iceColours);
    EXPECT_EQ(read.art.at(1, 1), (Cell{'h', 0x9E}));
    // The cell just after the three letters keeps 07h: the current attribute colours what is typed
    // and not the rest of the row.
    EXPECT_EQ(read.art.at(1, 4), (Cell{' ', 0x07}));
    EXPECT_EQ(read.art.height, 24);

    // One undo for each letter. The iCE setting stays on, but with no coloured cell left a screen
    // file loses nothing.
    rig.keys("Alt+z Alt+z Alt+z");  // the three letters gone: 07h everywhere again
    save.refresh(rig.editor);
    // The XBin copy from before still holds the plain name, so this one is numbered.
    EXPECT_STREQ(save.writeNow(), "art.ans.save.1");
    EXPECT_EQ(contents("art.ans.save.1").size(), 1968u);
}

// Art larger than the design is kept whole; each later change reaches the copy,
// compressed art's too.
TEST(EmergencySave, ArtLargerThanTheDesignIsKeptWithEveryCell) {
    testing::EditorRig rig;
    EmergencySave save;
    Art tall = blankArt(80, 40);
    // The very last cell: a copy cut at 24 rows, or one that ends a cell early, would miss it.
    tall.at(40, 80) = {'e', 0x1F};
    tall.compression = CompressedCells{};  // read compressed: the copy is plain all the same, its cells in place
    takeArt(rig.editor.design, tall, "", "tall.bin");
    takeCopy(rig, save, "a", "tall.bin");
    // Typed after a copy was taken, so the next refresh has to bring an existing copy up to date
    // and not just make a first one.
    rig.type("b");
    save.refresh(rig.editor);
    EXPECT_STREQ(save.writeNow(), "tall.bin.save");
    ArtRead read = readXBin(contents("tall.bin.save"));
    ASSERT_FALSE(read.error) << read.error->message;
    EXPECT_EQ(read.art.height, 40);
    EXPECT_EQ(rig.editor.design.row(1).substr(0, 2), "ab");
    EXPECT_EQ(read.art.at(1, 1), (Cell{'a', 0x07}));
    EXPECT_EQ(read.art.at(1, 2), (Cell{'b', 0x07}));
    EXPECT_EQ(read.art.at(40, 80), (Cell{'e', 0x1F}));
}
// The copy follows the rows each change made, whatever moved them: after every
// step it holds the cells a save would write.
TEST(EmergencySave, EveryKindOfChangeReachesTheCopy) {
    // The steps build on one another in one editor: an edit, changes that shift rows, undo and
    // redo, a new design and the undo that brings the old one back. A copy that missed one step's
    // rows stays wrong at the next.
    const char* steps[] = {"x y z", "Down Alt+Ins", "Alt+Del", "Up Up Alt+V", "Ctrl+C", "Alt+z",
                           "Alt+z", "Alt+y",        "F9",      "Alt+z",       "q"};
    for (bool coloured : {false, true}) {
        SCOPED_TRACE(coloured ? "a tall art in colours" : "a screen file");
        testing::EditorRig rig;
        EmergencySave save;
        if (coloured) {
            Art tall = blankArt(80, 40);
            tall.at(30, 5) = {'t', 0x1E};
            takeArt(rig.editor.design, tall, "", "tall.bin");
        }
        // Text in the middle and at row 24 gives the steps that move rows something to move; among
        // blank rows a stale copy would look right.
        rig.editor.design.setRow(10, "middle");
        rig.editor.design.setRow(24, "bottom");
        for (const char* keys : steps) {
            SCOPED_TRACE(keys);
            rig.keys(keys);
            save.refresh(rig.editor);
            // The returned name is used because the files pile up: an earlier copy is not
            // overwritten, so each write gets a new number.
            const char* written = save.writeNow();
            if (!rig.editor.design.changedSinceSave) {
                EXPECT_EQ(written, nullptr) << "a new design has nothing to keep";
                continue;
            }
            ASSERT_NE(written, nullptr);
            const Art expected = designArt(rig.editor.design, "");
            const std::string bytes = contents(written);
            // The length tells the formats apart: a screen file has 1968 bytes, while a plain XBin
            // of 80x40 has 11 + 6400.
            if (bytes.size() == 1968u) {
                EXPECT_EQ(bytes, writeScreenFile(rig.designBytes()));
                continue;
            }
            ArtRead read = readXBin(bytes);
            ASSERT_FALSE(read.error) << read.error->message;
            EXPECT_EQ(read.art.cells, expected.cells);
        }
    }
}

// Whatever the art holds besides its cells (a palette, a font, bytes after the
// cells), a key typed after the copy was made lands on its own cell.
TEST(EmergencySave, EveryShapeOfArtIsCopiedCellForCellAfterAKey) {
    struct Case {
        const char* name;
        int width, height;
        std::string afterCells;
        bool fontAndPalette;
    };
    // The widths and heights change where a row begins, and the other fields what lies around the
    // cells. The first string gives its length, 4, because it holds zero bytes.
    const Case cases[] = {
        {"padded", 80, 24, std::string("\x1A\0\0\0", 4), false},
        {"narrow", 40, 10, "\x1A", false},
        {"wide and tall", 100, 30, "\x1A padding", true},
        {"font, nothing after", 80, 25, "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::EditorRig rig;
        EmergencySave save;
        Art art = blankArt(c.width, c.height);
        // Letters repeat after 26 cells and attributes after 128, so the pair repeats only after
        // 1664: a row written one place off cannot match by chance.
        for (std::size_t i = 0; i < art.cells.size(); ++i)
            art.cells[i] = {static_cast<std::uint8_t>('A' + i % 26), static_cast<std::uint8_t>(i % 128)};
        if (!c.afterCells.empty()) art.afterCells = BytesAfterCells{FileFormat::XBin, c.width, c.height, c.afterCells};
        // In XBin a palette of 48 bytes and a font of 4096 stand between the 11-byte header and
        // the cells. With both, the cells begin at byte 4155 and not at 11, and a later key must
        // be put in from there.
        if (c.fontAndPalette) {
            art.palette = ArtPalette{};
            art.font = ArtFont{.bitmaps = std::vector<std::uint8_t>(std::size_t{256} * 16, 0x18)};
        }
        takeArt(rig.editor.design, art, "", "art.xb");
        // This refresh makes the copy with 'a' in it; the 'b' after it goes to row 1 column 2,
        // which is checked at the end.
        takeCopy(rig, save, "a", "art.xb");
        rig.type("b");  // into the copy made before it
        save.refresh(rig.editor);
        ASSERT_STREQ(save.writeNow(), "art.xb.save");
        ArtRead read = readXBin(contents("art.xb.save"));
        ASSERT_FALSE(read.error) << read.error->message;
        // Taken from the design after both keys, so the copy is held against what the editor has
        // now and not against the art it was given.
        const Art shown = designArt(rig.editor.design, "");
        EXPECT_EQ(read.art.width, c.width);
        EXPECT_EQ(read.art.height, c.height);
        EXPECT_EQ(read.art.cells, shown.cells);
        EXPECT_EQ(read.art.at(1, 2).character, 'b');
    }
}

TEST(EmergencySave, FallsBackToHomeWhenTheDirectoryIsNotWritable) {
    testing::EditorRig rig;
    rig.type("x");
    std::filesystem::path home = rig.directory() / "home";
    std::filesystem::create_directory(home);
    const char* oldHome = std::getenv("HOME");
    // Copied into a string, since the pointer getenv() gave may no longer hold after setenv().
    std::string savedHome = oldHome ? oldHome : "";
    ::setenv("HOME", home.c_str(), 1);
    rig.editor.files.CurrentFileName = "missing-dir/art.scr";  // its directory does not exist
    EmergencySave save;
    save.refresh(rig.editor);
    ::setenv("HOME", savedHome.c_str(), 1);
    // HOME is already back to its old value here, so the home directory must have been noted by
    // the refresh; the write does not look it up. Only art.scr is kept of the name, without its
    // missing directory.
    const char* written = save.writeNow();
    ASSERT_NE(written, nullptr);
    EXPECT_EQ(std::filesystem::path(written), home / "art.scr.save");
    EXPECT_EQ(contents(written).size(), 1968u);
}

TEST(EmergencySave, ANameThatIsOnlyADirectoryGetsAVisibleCopyInIt) {
    testing::EditorRig rig;
    std::filesystem::create_directory("adir");
    EmergencySave save;
    // Nothing follows the slash, so adding .save alone would make a hidden file, adir/.save, that
    // its owner could easily overlook.
    takeCopy(rig, save, "x", "adir/");  // a save there fails: it is a directory
    EXPECT_STREQ(save.writeNow(), "adir/panelcraftsmith.save");
}

// A fatal signal in the middle of a save (here: while its temporary file is
// flushed) saves the design and leaves no hidden temporary file behind.
EmergencySave* saveDuringTheWrite = nullptr;
std::string reportDuringTheWrite;
int fsyncAndDie(int fd) {
    // Called from inside writeFileSafely(), when its temporary file exists but has not yet been
    // renamed: the moment at which a signal would leave it behind.
    reportDuringTheWrite = saveDuringTheWrite->writeAndReport();
    return ::fsync(fd);
}

TEST(EmergencySave, ASignalDuringASaveRemovesItsTemporaryFile) {
    testing::EditorRig rig;
    EmergencySave save;
    // The copy must be ready, and the pointer set, before the write starts, because the hook takes
    // no refresh of its own.
    takeCopy(rig, save, "mid-save", "art.scr");
    saveDuringTheWrite = &save;
    FileSystemCalls calls;
    calls.fsync = fsyncAndDie;
    (void)writeFileSafely("art.scr", "bytes", calls);
    EXPECT_EQ(reportDuringTheWrite,
              "panelcraftsmith: the design was saved in art.scr.save\n"
              "panelcraftsmith: it opens as any design: name it on the command line, or load it with F2 F3\n");
    // Temporary files have names that begin with a dot, so none may be left once the write
    // returns.
    for (const auto& entry : std::filesystem::directory_iterator(rig.directory()))
        EXPECT_NE(entry.path().filename().string().front(), '.') << entry.path();
    EXPECT_EQ(contents("art.scr.save").substr(0, 8), "mid-save");
}

TEST(EmergencySave, ReportsThatNothingCouldBeKept) {
    testing::EditorRig rig;
    rig.type("x");
    rig.editor.files.CurrentFileName = "no/such/dir/art.scr";
    const char* oldHome = std::getenv("HOME");
    const char* oldTemporary = std::getenv("TMPDIR");
    // Both are copied before they are changed. Whether TMPDIR was set at all is remembered by its
    // pointer, because an empty value is not the same as none.
    std::string savedHome = oldHome ? oldHome : "", savedTemporary = oldTemporary ? oldTemporary : "";
    ::setenv("HOME", "/nonexistent-home", 1);
    ::setenv("TMPDIR", "/nonexistent-tmp", 1);
    EmergencySave save;
    // The places to try are settled here, while the design's directory, HOME and TMPDIR all lead
    // nowhere. Both variables are restored before the report is asked for, so looking them up
    // again then would find a directory and fail the test.
    save.refresh(rig.editor);
    ::setenv("HOME", savedHome.c_str(), 1);
    if (oldTemporary) ::setenv("TMPDIR", savedTemporary.c_str(), 1);
    else ::unsetenv("TMPDIR");
    EXPECT_STREQ(save.writeAndReport(),
                 "panelcraftsmith: the design could not be kept: no directory would take a copy\n");
}

}  // namespace
}  // namespace pcs
