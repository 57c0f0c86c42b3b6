// The letterer as a program: lettering to standard output and to files in the
// converter's formats, the font list, and one line and status 1 on a fault.
#include <gtest/gtest.h>

#include <filesystem>

#include "convert/convert_support.h"
#include "formats/art_files.h"
#include "formats/letter_font.h"
#include "formats/letter_font_builders.h"
#include "support/file_fixtures.h"

namespace pcs {
namespace {

using testing::makeFile;
using testing::ProcessResult;

const std::string BuildFonts = std::filesystem::path(PCS_BINARY).parent_path() / "fonts";

ProcessResult runLetter(std::vector<std::string> arguments, std::string_view input = {}) {
    arguments.insert(arguments.begin(), {PCS_BINARY, "letter"});
    return testing::runProcess(arguments, input);
}

TEST(LetterCommand, StandardOutputHoldsTheRowsOfTheLettering) {
    FontLoad font = loadFont(BuildFonts + "/panel-block.tdf");
    ASSERT_TRUE(font.font) << font.error;
    std::string expected;
    for (const std::string& row : testing::rowsOf(letterLine(*font.font, "Hi 42", {}), ' ')) expected += row + "\n";
    ProcessResult byArgument = runLetter({"Hi", "42"});
    EXPECT_EQ(byArgument.status, 0) << byArgument.err;
    EXPECT_EQ(byArgument.out, expected);
    ProcessResult byInput = runLetter({}, "Hi 42\n");
    EXPECT_EQ(byInput.out, expected);
}

TEST(LetterCommand, AFileGetsTheLetteringInTheFormatOfItsEnding) {
    testing::ScratchDirectory scratch;
    for (const char* name : {"out.ans", "out.xb", "out.png", "out.html", "out.h"}) {
        SCOPED_TRACE(name);
        ProcessResult result = runLetter({"--font", "panel-colour", "-o", (scratch / name).string(), "AB"});
        EXPECT_EQ(result.status, 0) << result.err;
        EXPECT_EQ(result.out + result.err, "");
        EXPECT_GT(std::filesystem::file_size(scratch / name), 20u);
    }
    ArtRead read = readArtBytes(FileFormat::XBin, testing::contents(scratch / "out.xb"));
    ASSERT_FALSE(read.error);
    FontLoad font = loadFont(BuildFonts + "/panel-colour.tdf");
    LetteredLine line = letterLine(*font.font, "AB", {});
    EXPECT_EQ(read.art.width, line.width);
    EXPECT_EQ(read.art.at(1, 1), line.cells[0]);
}

TEST(LetterCommand, TheListNamesEveryFontWithItsKind) {
    ProcessResult result = runLetter({"--list"});
    EXPECT_EQ(result.status, 0) << result.err;
    for (const char* line :
         {"panel-block:1           block   PANEL BLOCK", "panel-outline:1         outline PANEL LINE",
          "panel-colour:1          colour  PANEL GLOW"})
        EXPECT_NE(result.out.find(line), std::string::npos) << line << " in\n" << result.out;
}

TEST(LetterCommand, FaultsAreOneLineAndStatusOne) {
    testing::ScratchDirectory scratch;
    std::string damaged = (scratch / "damaged.tdf").string();
    makeFile(damaged, testing::tdfFile({{.glyphs = {{'A', testing::tdfGlyph(0, 1, {"A"})}}}}));
    std::string one = BuildFonts + "/panel-block.tdf";
    struct Case {
        std::vector<std::string> arguments;
        std::string message;
    };
    const Case cases[] = {
        {{"--font", damaged, "A"}, damaged + ": font 1: the glyph of 'A' has a width of 0 (1 to 30 are drawn)"},
        {{"--font", one + ":2", "A"}, one + ": holds 1 font, not a font 2"},
        {{"--font", "no-such-font", "A"}, "no-such-font: no such font in"},
        {{"--width", "0", "A"}, "--width: \"0\" is not a width of 1 to 1000 columns"},
        {{"--outline", "20", "A"}, "--outline: \"20\" is not an outline style of 1 to 19"},
        {{"--bold", "A"}, "unknown option --bold (--help lists them)"},
        {{"-o", (scratch / "out.what").string(), "A"},
         (scratch / "out.what").string() + ": no format is known by its ending"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        ProcessResult result = runLetter(c.arguments);
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err.rfind("panelcraftsmith letter: " + c.message, 0), 0u) << result.err;
        EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
    }
}

TEST(LetterCommand, CharactersWithoutAGlyphAreToldAndTheRestIsDrawn) {
    ProcessResult result = runLetter({"A~"});  // the font has no tilde
    EXPECT_EQ(result.status, 0);
    EXPECT_NE(result.err.find("1 character has no glyph in"), std::string::npos) << result.err;
    EXPECT_NE(result.out, "");
}

}  // namespace
}  // namespace pcs
