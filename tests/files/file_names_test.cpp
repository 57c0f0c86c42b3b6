// File names between the screen and the disk: UTF-8 on disk, glyphs on screen,
// typed in a field that scrolls in the prompt box, of any length the system takes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "disk/in_place_write.h"
#include "files/directory_listing.h"
#include "files/file_messages.h"
#include "files/file_names.h"
#include "platform/cp437.h"
#include "platform/pc_keys.h"
#include "support/editor_rig.h"
#include "support/file_fixtures.h"

namespace pcs {
namespace {

namespace fs = std::filesystem;
using testing::contents;
using testing::EditorRig;
using testing::makeFile;

const std::string StandIn = "■";
constexpr const char* MainLabels = "1Help   2File   3AltBox 4Prog   5Xing   6Draw   7Redraw 8GRPH   9Init   10Exit  ";

TEST(FileNames, ShownAsGlyphsWithAStandInForWhatCannotBeTyped) {
    const std::pair<std::string, std::string> cases[] = {
        {"plain.scr", "plain.scr"},
        {"café", "café"},
        {"a b;$(id)|`x`'\"", "a b;$(id)|`x`'\""},
        {"日本.txt", StandIn + StandIn + ".txt"},                     // no glyph
        {"caf\x82", "caf" + StandIn},                                 // not UTF-8: a code page 437 name of old
        {"a\nb\x7f", "a" + StandIn + "b⌂"},                           // a control character
        {"nb\xc2\xa0sp", "nb" + StandIn + "sp"},                      // shows as a blank that is not one
        {"\xe2\x98\xba", StandIn},                                    // ☺: its glyph types as Ctrl+A
        {"\xc0\xaf\xe2\x82", StandIn + StandIn + StandIn + StandIn},  // overlong, then cut short
        {"░▒▓", "░▒▓"},
    };
    for (const auto& [name, shown] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(cp437ToUtf8(shownName(name)), shown);
    }
}

TEST(FileNames, EveryTypeableGlyphIsOneCharacterOnDiskAndShownAsItself) {
    for (int glyph = 0; glyph < 256; ++glyph) {
        SCOPED_TRACE(glyph);
        EXPECT_EQ(typeableInName(static_cast<std::uint8_t>(glyph)), glyph >= 32 && glyph <= 254);
        if (!typeableInName(static_cast<std::uint8_t>(glyph))) continue;
        const std::string typed(1, static_cast<char>(glyph));
        EXPECT_EQ(shownName(nameOfGlyphs(typed)), typed);
    }
    EXPECT_EQ(nameOfGlyphs("caf\x82"), "café");
}

TEST(FileNames, OnlyALeadingTildeMeansHome) {
    ::setenv("HOME", "/home/someone", 1);
    const std::pair<const char*, const char*> cases[] = {
        {"~", "/home/someone"}, {"~/art/x.scr", "/home/someone/art/x.scr"},
        {"~x.scr", "~x.scr"},   {"a~/b", "a~/b"},
        {"$HOME/x", "$HOME/x"}, {"", ""},
    };
    for (const auto& [typed, path] : cases) EXPECT_EQ(withHomeDirectory(typed), path) << typed;
}

TEST(FileNames, AStandInChoosesTheOneEntryShownThatWay) {
    EditorRig rig;  // for its fresh directory
    fs::create_directory("目录");
    for (const char* name : {"日本.scr", "a日.scr", "a本.scr", "■.lit", "日.lit", "目录/x.scr"}) makeFile(name, name);
    const std::pair<std::string, std::string> cases[] = {
        {"■■.scr", "日本.scr"},     {"a■.scr", "a■.scr"},  // two are shown so: neither is chosen
        {"■.lit", "■.lit"},                                // the name as typed exists: it is the one
        {"■■/x.scr", "目录/x.scr"},                        // a directory too
        {"■.none", "■.none"},       {rig.directory().string() + "/■■.scr", rig.directory().string() + "/日本.scr"},
    };
    for (const auto& [typed, path] : cases) EXPECT_EQ(withStandInsResolved(typed), path) << typed;
}

struct NamePromptTest : ::testing::Test {
    EditorRig rig;
    void save(std::string_view glyphs) { testing::saveAs(rig, glyphs); }
    void load(std::string_view glyphs) { testing::loadFrom(rig, glyphs); }
};

TEST_F(NamePromptTest, ALongNameScrollsInsideTheBoxAndIsTheWholeDefault) {
    const std::string name = "a-design-with-a-name-far-longer-than-the-field-of-the-box.scr";
    rig.type("long");
    rig.keys("F2 F2");
    rig.type(name);
    const std::string shown = "│Filename:«" + name.substr(name.size() - 16) + " │";
    EXPECT_EQ(rig.cells(22, 30, 29), shown);
    EXPECT_EQ(rig.editor.screen.display().cursorCol, 57);
    EXPECT_EQ(rig.cells(22, 59, 22), std::string(22, ' '));  // nothing beyond the box
    rig.keys("Enter");
    EXPECT_EQ(contents(name).substr(0, 4), "long");

    rig.keys("F2 F2");  // the default: the whole name, its end in view
    EXPECT_EQ(rig.cells(22, 30, 29), shown);
    EXPECT_EQ(rig.editor.screen.display().cursorCol, 57);
    for (std::size_t i = 16; i < name.size(); ++i) rig.keys("Backspace");  // back to what fits
    EXPECT_EQ(rig.cells(22, 30, 29), "│Filename:" + name.substr(0, 16) + "  │");
    EXPECT_EQ(rig.editor.screen.display().cursorCol, 56);
    rig.keys("Esc Enter");  // cleared: cancelled
    EXPECT_EQ(rig.row(25), MainLabels);
    EXPECT_EQ(rig.editor.files.CurrentFileName, name);
}

TEST_F(NamePromptTest, ACharacterThatCannotBePartOfANameRingsAndIsNotTaken) {
    rig.keys("F2 F2");
    rig.type("ab");
    const int bells = rig.platform.bellCount();
    rig.press(CharacterWithoutGlyph);  // 日 from the terminal: no glyph
    EXPECT_EQ(rig.platform.bellCount(), bells + 1);
    rig.keys("Ctrl+B");  // a control character
    EXPECT_EQ(rig.platform.bellCount(), bells + 2);
    rig.press(pressForEnteredCode(0xFF));  // shows as a blank that is not one
    EXPECT_EQ(rig.platform.bellCount(), bells + 3);
    EXPECT_EQ(rig.cells(22, 30, 13), "│Filename:ab ");
    rig.keys("Enter");
    EXPECT_EQ(contents("ab").size(), 1968u);

    rig.keys("F2 F2 Esc");
    rig.press(CharacterWithoutGlyph);  // the answer stays empty, and that is seen: nothing is saved
    rig.keys("Enter");
    EXPECT_EQ(rig.platform.bellCount(), bells + 4);
    EXPECT_EQ(std::distance(fs::directory_iterator("."), fs::directory_iterator()), 1);
}

TEST_F(NamePromptTest, CafeIsUtf8OnDiskListedAsCafeAndLoadedByTypingIt) {
    rig.type("crème");
    save("café");
    ASSERT_TRUE(fs::exists("caf\xc3\xa9"));
    EXPECT_FALSE(fs::exists("caf\x82"));
    EXPECT_EQ(rig.editor.files.CurrentFileName, "caf\xc3\xa9");

    std::vector<DirectoryEntry> entries;
    ASSERT_TRUE(readDirectory(".", entries));
    EXPECT_EQ(cp437ToUtf8(formatDirectoryListing(".", entries)[2].substr(0, 5)), "café ");

    rig.keys("F9");
    load("café");
    EXPECT_EQ(rig.designRow(1).substr(0, 6), "crème");
}

TEST_F(NamePromptTest, ANameWithoutGlyphsIsChosenByTheNameShown) {
    makeFile("日本.scr", "far east");
    makeFile("caf\x82", "old code page name");
    load("■■.scr");
    EXPECT_EQ(rig.designRow(1).substr(0, 8), "far east");
    EXPECT_EQ(rig.editor.files.CurrentFileName, "日本.scr");
    rig.type("X");
    save("");  // the default, shown with stand-ins, is the file itself
    EXPECT_EQ(contents("日本.scr").substr(0, 8), "Xar east");
    load("caf■");
    EXPECT_EQ(rig.designRow(1).substr(0, 18), "old code page name");
}

TEST_F(NamePromptTest, TildeIsHomeAndNothingElseIsInterpreted) {
    fs::create_directory("home");
    ::setenv("HOME", (rig.directory() / "home").c_str(), 1);
    save("~/x.scr");
    EXPECT_TRUE(fs::exists("home/x.scr"));
    EXPECT_EQ(rig.editor.files.CurrentFileName, (rig.directory() / "home/x.scr").string());
    for (const char* name : {"~x", "$HOME", "a;b", "|c", "-d", "$(touch e)"}) {
        save(name);
        EXPECT_TRUE(fs::exists(name)) << name;
    }
    EXPECT_FALSE(fs::exists("e"));
}

// The export asks in the same field, without a default, and its name is the
// next save's.
TEST_F(NamePromptTest, TheExportTakesALongUtf8NameAndTheSaveOffersIt) {
    const std::string name = "exports/un écran exporté sous un nom bien plus long que le champ.bas";
    fs::create_directory("exports");
    rig.type("row one");
    rig.keys("F4 b Enter");
    rig.type(name);
    EXPECT_EQ(rig.cells(22, 30, 29), "│Filename:«que le champ.bas │");
    rig.keys("Enter");
    EXPECT_EQ(contents(name).substr(0, 8), "row one ");
    EXPECT_EQ(rig.editor.files.CurrentFileName, name);  // é is UTF-8 on disk
    save("");
    EXPECT_EQ(contents(name).size(), 1968u);
}

TEST_F(NamePromptTest, NamesUpToTheSystemsLimitsAndAClearMessageBeyond) {
    const std::string longest(255, 'n');
    std::string deep;  // a relative path of about 4000 bytes through directories
    while (deep.size() < 3800) deep += std::string(200, 'd') + "/";
    fs::create_directories(deep);
    rig.type("deep");
    for (const std::string& name : {longest, deep + longest}) {
        SCOPED_TRACE(name.size());
        save(name);
        EXPECT_EQ(contents(name).substr(0, 4), "deep");
        rig.keys("F9");
        load(name);
        EXPECT_EQ(rig.designRow(1).substr(0, 4), "deep");
    }
    struct Case {
        std::string name;
        const char* message;
    };
    const Case cases[] = {
        {std::string(256, 'n'), "Cannot write: name too long"},
        {deep + longest + std::string(200, 'x'), "Cannot write: name too long"},  // past 4096 bytes
        {deep, "Cannot write: a directory"},
        {longest + "/x", "Cannot write: file in path"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.size());
        EXPECT_EQ(fileErrorMessage(FileAction::Write, writeFile(c.name, "x").error), c.message);
        const int bells = rig.platform.bellCount();
        save(c.name);
        EXPECT_GT(rig.platform.bellCount(), bells);  // the message's, and one for each key past 4096
        EXPECT_EQ(rig.designRow(1).substr(0, 4), "deep");
        EXPECT_EQ(rig.row(25), MainLabels);
    }
}

}  // namespace
}  // namespace pcs
