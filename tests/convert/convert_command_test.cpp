// The converter as a program: silent success, one line and status 1 on every
// fault, the output file never half written, standard input and output.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "convert/convert_support.h"
#include "disk/file_descriptor.h"
#include "formats/ansi_utf8_writer.h"
#include "formats/art_files.h"
#include "formats/bin.h"
#include "formats/sauce.h"
#include "formats/xbin.h"
#include "support/file_fixtures.h"

namespace pcs {
namespace {

namespace fs = std::filesystem;
using testing::contents;
using testing::makeFile;
using testing::runConvert;

const std::string OldOutput = "the old output\n";

TEST(ConvertCommand, EveryFormatIsWrittenSilently) {
    testing::ScratchDirectory scratch;
    std::string design = (scratch / "design.scr").string();
    makeFile(design, writeScreenFile(testing::boxDesign()));
    for (const char* name : {"out.txt", "out.ans", "out.htm", "out.html", "out.png", "out.h", "out.scr"}) {
        testing::ProcessResult result = runConvert({design, (scratch / name).string()});
        EXPECT_EQ(result.status, 0) << name << ": " << result.err;
        EXPECT_EQ(result.out + result.err, "") << name;
        EXPECT_GT(fs::file_size(scratch / name), 100u) << name;
    }
    EXPECT_EQ(contents(scratch / "out.scr"), contents(design));
}

TEST(ConvertCommand, TextThroughAScreenFileAndBackIsTheSameText) {
    testing::ScratchDirectory scratch;
    std::string text = testing::textOf(testing::everyGlyphDesign(std::string_view("\0", 1)), LineEnd::Lf);
    makeFile(scratch / "in.txt", text);
    ASSERT_EQ(runConvert({(scratch / "in.txt").string(), (scratch / "mid.scr").string()}).status, 0);
    ASSERT_EQ(runConvert({(scratch / "mid.scr").string(), (scratch / "out.txt").string()}).status, 0);
    EXPECT_EQ(contents(scratch / "out.txt"), text);
}

// A design as the editor saves it with the bytes that end lines and files
// elsewhere: 1Ah, CR, LF, a zero byte, FFh, inside rows and at their ends.
ScreenFileRows designWithLineEndBytes(bool withZero) {
    ScreenFileRows rows = testing::boxDesign();
    rows[4].replace(3, 5, "\x1A\x0D\x0A\xFF\x0D");
    rows[5] = std::string(79, '\xB0') + '\x0A';
    rows[6] = std::string(79, '\xB1') + '\x0D';
    rows[22] = "\x1A" + std::string(78, ' ') + '\xFF';
    rows[23] = std::string(80, '\x1A');
    if (withZero) rows[7][9] = '\0';
    return rows;
}

TEST(ConvertCommand, TheEditorsScreenFilesComeBackUnchangedThroughScreenAndText) {
    struct Chain {
        const char* what;
        bool withZero;
        std::vector<std::vector<std::string>> steps;  // each the options, then input and output names
        bool zeroMadeBlank = false;                   // with a warning
    };
    const Chain chains[] = {
        {"screen to screen", true, {{"in.scr", "out.scr"}}},
        {"screen to text and back", false, {{"in.scr", "mid.txt"}, {"mid.txt", "out.scr"}}},
        {"text with CR LF", false, {{"--crlf", "in.scr", "mid.txt"}, {"mid.txt", "out.scr"}}},
        {"through standard streams", false, {{"--to=text", "in.scr", "-"}, {"--from=text", "-", "out.scr"}}},
        {"a zero byte made a blank", true, {{"--lossy", "in.scr", "mid.txt"}, {"mid.txt", "out.scr"}}, true},
    };
    for (const Chain& chain : chains) {
        SCOPED_TRACE(chain.what);
        testing::ScratchDirectory scratch;
        ScreenFileRows design = designWithLineEndBytes(chain.withZero);
        makeFile(scratch / "in.scr", writeScreenFile(design));
        std::string piped, warnings;
        for (const std::vector<std::string>& step : chain.steps) {
            std::vector<std::string> arguments;
            arguments.reserve(step.size());
            for (const std::string& argument : step)
                arguments.push_back(argument.find('.') != std::string::npos ? (scratch / argument).string() : argument);
            testing::ProcessResult result = runConvert(arguments, piped);
            ASSERT_EQ(result.status, 0) << result.err;
            piped = result.out;
            warnings += result.err;
        }
        if (chain.zeroMadeBlank) design[7][9] = ' ';
        EXPECT_EQ(contents(scratch / "out.scr"), writeScreenFile(design));
        EXPECT_EQ(warnings, !chain.zeroMadeBlank ? ""
                                                 : "panelcraftsmith convert: " + (scratch / "in.scr").string() +
                                                       ":8:10: byte 00h cannot be written to text output: text has "
                                                       "no character for it: written as a blank\n");
    }
}

TEST(ConvertCommand, TheHolesOfASparseScreenFileAreSkippedAsTheEditorsLoadSkipsThem) {
    testing::ScratchDirectory scratch;
    const fs::path big = scratch / "big.scr";
    constexpr off_t Gigabyte = off_t{1} << 30;
    {
        FileDescriptor file(::open(big.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600));
        ASSERT_EQ(::pwrite(file.get(), "first\r\n", 7, 0), 7);
        ASSERT_EQ(::pwrite(file.get(), "second\r\n", 8, 100 * Gigabyte), 8);  // after a hole of 100 GB
        ASSERT_EQ(::ftruncate(file.get(), 200 * Gigabyte), 0);
    }
    struct stat status {};
    ASSERT_EQ(::stat(big.c_str(), &status), 0);
    if (status.st_blocks * 512 > Gigabyte) GTEST_SKIP() << "the file system here keeps no holes";
    // Reading every zero byte of it takes minutes.
    testing::ProcessResult result = runConvert({big.string(), (scratch / "out.txt").string()});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(contents(scratch / "out.txt"), "first\nsecond\n" + std::string(22, '\n'));
}

// Without --from the bytes have their say as in the editor's load: the
// emergency copy NAME.save of a design in colour is XBin, a file with no known
// ending goes by its SAUCE record, XBin's header outweighs a name.
TEST(ConvertCommand, TheInputsBytesTellItsFormatAsTheEditorsLoadFindsIt) {
    testing::ScratchDirectory scratch;
    Art art = blankArt(80, 30);
    art.at(1, 1) = {'c', 0x1E};
    art.at(30, 80) = {'e', 0x4F};
    const std::string xbin = writeXBin(art).bytes;
    struct Case {
        const char* name;
        std::string bytes;
    };
    const Case cases[] = {
        {"menu.scr.save", xbin},
        {"menu.scr", xbin},
        {"menu.dat", writeBin(art).bytes},  // its SAUCE says BinaryText
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        makeFile(scratch / c.name, c.bytes);
        testing::ProcessResult result = runConvert({(scratch / c.name).string(), (scratch / "out.xb").string()});
        ASSERT_EQ(result.status, 0) << result.err;
        ArtRead read = readXBin(contents(scratch / "out.xb"));
        ASSERT_FALSE(read.error) << read.error->message;
        EXPECT_EQ(read.art.cells, art.cells);
    }
}

TEST(ConvertCommand, StandardInputAndOutput) {
    std::string text = testing::textOf(testing::boxDesign(), LineEnd::Lf);
    testing::ProcessResult screen = runConvert({"--from", "text", "--to", "screen", "-", "-"}, text);
    ASSERT_EQ(screen.status, 0) << screen.err;
    EXPECT_EQ(screen.out, writeScreenFile(testing::boxDesign()));
    testing::ProcessResult back = runConvert({"--from=screen", "--to=text", "--crlf", "-", "-"}, screen.out);
    EXPECT_EQ(back.out, testing::textOf(testing::boxDesign(), LineEnd::CrLf));
}

TEST(ConvertCommand, AnsiInputIsReadInTheEncodingGivenOrFoundOut) {
    const std::string utf8 = "caf\xC3\xA9";  // café
    struct Reading {
        std::vector<std::string> options;
        std::string fourthCell;  // character and attribute bytes in the bin output
    };
    const Reading readings[] = {
        {{}, "\x82\x07"},
        {{"--encoding", "utf8"}, "\x82\x07"},
        {{"--encoding=cp437"}, "\xC3\x07"},
    };
    for (const Reading& reading : readings) {
        std::vector<std::string> arguments = reading.options;
        for (const char* argument : {"--from", "ansi", "--to", "bin", "-", "-"}) arguments.emplace_back(argument);
        testing::ProcessResult result = runConvert(arguments, utf8);
        ASSERT_EQ(result.status, 0) << result.err;
        EXPECT_EQ(result.out.substr(6, 2), reading.fourthCell);
    }
}

TEST(ConvertCommand, Utf8AnsiInputIsReadBackAsItsWriterWroteIt) {
    Art art = testing::colourArt(30, 5, true);
    art.at(2, 3) = {0x0A, 0x4E};  // a glyph of a control byte, ◙
    art.at(5, 30) = {0, 0x07};    // a zero byte ending the last row
    const std::string written = writeAnsiUtf8(art).bytes;
    testing::ProcessResult again = runConvert({"--from", "ansi-utf8", "--to", "ansi-utf8", "--strict", "-", "-"},
                                              written);
    ASSERT_EQ(again.status, 0) << again.err;
    EXPECT_EQ(again.out, written);
    testing::ProcessResult bin = runConvert({"--from=ansi-utf8", "--to=bin", "-", "-"}, written);
    ASSERT_EQ(bin.status, 0) << bin.err;
    ArtRead read = readBin(bin.out);
    ASSERT_FALSE(read.error);
    EXPECT_EQ(read.art.width, 30);
    EXPECT_TRUE(read.art.cells == art.cells);
    EXPECT_TRUE(read.art.iceColours);
    testing::ProcessResult strict = runConvert({"--from", "ansi-utf8", "--strict", "--to", "bin", "-", "-"},
                                               "ok\r\n\xE2\x98\x83\r\n");
    EXPECT_EQ(strict.status, 1);
    EXPECT_NE(strict.err.find("2:1: U+2603 has no code page 437 glyph"), std::string::npos) << strict.err;
}

TEST(ConvertCommand, LossyWarnsOnceForEachChangeAndSucceeds) {
    testing::ScratchDirectory scratch;
    makeFile(scratch / "in.txt", "a€b\n" + std::string(1010, 'x') + "\n");
    testing::ProcessResult result = runConvert(
        {"--lossy", (scratch / "in.txt").string(), (scratch / "o.txt").string()});
    EXPECT_EQ(result.status, 0);
    std::string in = (scratch / "in.txt").string();
    EXPECT_EQ(result.err, "panelcraftsmith convert: " + in +
                              ":1:2: U+20AC € has no code page 437 glyph: written as ?\n"
                              "panelcraftsmith convert: " +
                              in + ":2:1001: the line is longer than 1000 columns: cut\n");
    EXPECT_EQ(contents(scratch / "o.txt").substr(0, 1005), "a?b\n" + std::string(1000, 'x') + "\n");
}

TEST(ConvertCommand, ColumnsGiveTheWidthOfArtThatSauceDoesNotSize) {
    std::string cells;  // two rows of 40 cells, A then B
    for (char row : {'A', 'B'})
        for (int column = 0; column < 40; ++column) cells += std::string{row, '\x1E'};
    testing::ProcessResult xb = runConvert({"--columns", "40", "--from=bin", "--to=xb", "-", "-"}, cells);
    ASSERT_EQ(xb.status, 0) << xb.err;
    ArtRead read = readArtBytes(FileFormat::XBin, xb.out);
    ASSERT_FALSE(read.error);
    EXPECT_EQ(read.art.width, 40);
    EXPECT_EQ(read.art.height, 2);
    EXPECT_EQ(read.art.at(2, 1), (Cell{'B', 0x1E}));
    testing::ProcessResult ansi = runConvert({"--columns=5", "--from=ansi", "--to=text", "-", "-"}, "abcdefg");
    EXPECT_EQ(ansi.out.substr(0, 8), "abcde\nfg");
    testing::ProcessResult unsized = runConvert({"--from=bin", "--to=xb", "-", "-"}, cells + cells.substr(0, 2));
    EXPECT_EQ(unsized.status, 1);
    EXPECT_NE(unsized.err.find("(80 columns)"), std::string::npos) << unsized.err;
}

TEST(ConvertCommand, AnsiInputSaysWhatItReadAsAnotherGlyphAndWhatLossyCut) {
    // ▔ on the second line, twice.
    testing::ProcessResult replaced = runConvert({"--from=ansi", "--to=bin", "-", "-"},
                                                 "ok\n  \xE2\x96\x94\xE2\x96\x94");
    EXPECT_EQ(replaced.status, 0);
    EXPECT_EQ(replaced.err,
              "panelcraftsmith convert: standard input:2:3: 2 characters without a code page 437 glyph read as the "
              "nearest glyph; the first U+2594 as \xE2\x96\x80\n");
    EXPECT_EQ(replaced.out.substr(160 + 4, 2), "\xDF\x07");
    EXPECT_EQ(runConvert({"--strict", "--from=ansi", "--to=bin", "-", "-"}, "\xE2\x96\x94").status, 1);

    std::string tall;
    for (int row = 1; row <= 10001; ++row) tall += "x\r\n";
    testing::ProcessResult refused = runConvert({"--from=ansi", "--to=bin", "-", "-"}, tall);
    EXPECT_EQ(refused.status, 1);
    testing::ProcessResult cut = runConvert({"--lossy", "--from=ansi", "--to=bin", "-", "-"}, tall);
    EXPECT_EQ(cut.status, 0);
    EXPECT_EQ(cut.err,
              "panelcraftsmith convert: standard input:10001:1: more than 10000 rows: the rows past 10000 cut\n");
    ArtRead read = readBin(cut.out);
    ASSERT_FALSE(read.error);
    EXPECT_EQ(read.art.height, 10000);
}

TEST(ConvertCommand, HelpAndUsage) {
    testing::ProcessResult programHelp = testing::runProcess({PCS_BINARY, "--help"});
    EXPECT_EQ(programHelp.status, 0);
    EXPECT_NE(programHelp.out.find("panelcraftsmith convert [options] INPUT OUTPUT"), std::string::npos);
    testing::ProcessResult help = runConvert({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(
        help.out.starts_with("Usage: panelcraftsmith convert [--from FORMAT] [--to FORMAT] [options] INPUT "
                             "OUTPUT\n"));
    EXPECT_EQ(help.err, "");
    testing::ProcessResult bare = runConvert({});
    EXPECT_EQ(bare.status, 1);
    EXPECT_EQ(bare.err, "panelcraftsmith convert: give INPUT and OUTPUT, two names (see --help); 0 given\n");
}

// The program copied where its converter is not: the loader's message names the
// path it tried, whose escape byte must not reach the terminal.
TEST(ConvertCommand, AMissingConverterIsSaidVisibly) {
    testing::TemporaryDirectory scratch;
    const fs::path folder = scratch.path / "odd\x1bname";
    fs::create_directory(folder);
    fs::copy_file(PCS_BINARY, folder / "panelcraftsmith");
    testing::ProcessResult run = testing::runProcess({(folder / "panelcraftsmith").string(), "convert", "a", "b"});
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.err.starts_with("panelcraftsmith: convert: cannot load the converter: ")) << run.err;
    EXPECT_NE(run.err.find("odd\\x1Bname"), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find('\x1b'), std::string::npos);
}

struct Fault {
    const char* what;
    std::function<void(const fs::path&)> setUp;  // in the scratch directory
    std::vector<std::string> arguments;          // "@" is replaced by the scratch directory
    const char* message;                         // the error line after "panelcraftsmith convert: ", "@" as above
};

// The box design as in.scr in the directory.
void writeDesign(const fs::path& directory) { makeFile(directory / "in.scr", writeScreenFile(testing::boxDesign())); }

TEST(ConvertCommand, FaultsAreOneLineAndStatus1AndTheOutputIsKept) {
    const Fault faults[] = {
        {"a missing input",
         [](const fs::path&) {},
         {"@/none.scr", "@/out.txt"},
         "@/none.scr: cannot read: No such file or directory"},
        {"a directory",
         [](const fs::path& d) { fs::create_directory(d / "dir.scr"); },
         {"@/dir.scr", "@/out.txt"},
         "@/dir.scr: cannot read: Is a directory"},
        {"a FIFO, which must not hang",
         [](const fs::path& d) { ::mkfifo((d / "pipe.txt").c_str(), 0600); },
         {"@/pipe.txt", "@/out.txt"},
         "@/pipe.txt: cannot read: not a regular file"},
        {"a broken link",
         [](const fs::path& d) { fs::create_symlink("nowhere", d / "link.scr"); },
         {"@/link.scr", "@/out.txt"},
         "@/link.scr: cannot read: a symbolic link to nothing"},
        {"the output is the input",
         writeDesign,
         {"--to", "screen", "@/in.scr", "@/in.scr"},
         "@/in.scr: is the input file; give another output"},
        {"the output leads to the input",
         [](const fs::path& d) {
             writeDesign(d);
             fs::create_symlink("in.scr", d / "alias.scr");
         },
         {"@/in.scr", "@/alias.scr"},
         "@/alias.scr: is the input file; give another output"},
        {"the output is a hard link to the input",
         [](const fs::path& d) {
             writeDesign(d);
             fs::create_hard_link(d / "in.scr", d / "same.scr");
         },
         {"@/in.scr", "@/same.scr"},
         "@/same.scr: is the input file; give another output"},
        {"no such directory for the output",
         writeDesign,
         {"@/in.scr", "@/no/out.txt"},
         "@/no/out.txt: cannot write: No such file or directory"},
        {"the output is a directory",
         [](const fs::path& d) {
             writeDesign(d);
             fs::create_directory(d / "out.txt");
         },
         {"@/in.scr", "@/out.txt"},
         "@/out.txt: cannot write: Is a directory"},
        {"a character without a glyph",
         [](const fs::path& d) { makeFile(d / "in.txt", "ok\n  ab😀\n"); },
         {"@/in.txt", "@/out.txt"},
         "@/in.txt:2:5: U+1F600 😀 has no code page 437 glyph (--lossy writes ?)"},
        {"a line over 1000 columns",
         [](const fs::path& d) { makeFile(d / "in.txt", std::string(1001, '-') + "\n"); },
         {"@/in.txt", "@/out.txt"},
         "@/in.txt:1:1001: the line is longer than 1000 columns (--lossy cuts it)"},
        {"a tab past column 1000",
         [](const fs::path& d) { makeFile(d / "in.txt", std::string(125, '\t') + "-\r\n"); },
         {"@/in.txt", "@/out.txt"},
         "@/in.txt:1:1001: the line is longer than 1000 columns (--lossy cuts it)"},
        {"10001 lines",
         [](const fs::path& d) {
             std::string text;
             for (int i = 0; i < 10001; ++i) text += "x\r\n";
             makeFile(d / "in.txt", text);
         },
         {"@/in.txt", "@/out.txt"},
         "@/in.txt:10001:1: more than 10000 lines (--lossy cuts them)"},
        {"an unknown escape sequence in ansi, read strictly",
         [](const fs::path& d) { makeFile(d / "in.ans", "ok\r\n\x1B[1;31mRed\x1B[5X"); },
         {"--strict", "--lossy", "@/in.ans", "@/out.txt"},
         "@/in.ans:2:11: the escape sequence ESC[5X means nothing on a page of art (viewers skip it)"},
        {"a name and bytes that say no format",
         [](const fs::path& d) { makeFile(d / "a.doc", "plain words"); },
         {"@/a.doc", "@/out.txt"},
         "@/a.doc: the format is not known from the name or the bytes: give --from FORMAT (one of screen, text, "
         "ansi, ansi-utf8, bin, xb)"},
        {"an ansi option for input its bytes show to be xb",
         [](const fs::path& d) { makeFile(d / "copy.save", writeXBin(blankArt(80, 24)).bytes); },
         {"--encoding", "utf8", "@/copy.save", "@/out.txt"},
         "--encoding does not apply to xb input"},
        {"an encoding that is not known",
         [](const fs::path& d) { makeFile(d / "in.ans", "ok"); },
         {"--encoding", "latin1", "@/in.ans", "@/out.txt"},
         "--encoding takes cp437 or utf8, not \"latin1\""},
        {"strict reading of an input that is not ansi",
         writeDesign,
         {"--strict", "@/in.scr", "@/out.txt"},
         "--strict does not apply to screen input"},
        {"colours to text",
         [](const fs::path& d) { makeFile(d / "in.ans", "ok\r\n\x1B[1;31mRed"); },
         {"@/in.ans", "@/out.txt"},
         "@/in.ans: text holds no colours (--lossy drops them, or use ansi)"},
        {"more than 1000 columns from SAUCE",
         [](const fs::path& d) {
             Sauce sauce{.tinfo1 = 65535, .tinfo2 = 65535};
             makeFile(d / "in.ans", "ok" + sauceBlock(sauce, 2));
         },
         {"@/in.ans", "@/out.txt"},
         "@/in.ans: SAUCE says 65535 columns: at most 1000"},
        {"a zero byte, which text cannot show",
         [](const fs::path& d) {
             ScreenFileRows rows = testing::boxDesign();
             rows[2][1] = '\0';
             makeFile(d / "in.scr", writeScreenFile(rows));
         },
         {"@/in.scr", "@/out.txt"},
         "@/in.scr:3:2: byte 00h cannot be written to text output: text has no character for it "
         "(--lossy writes a blank)"},
        {"a byte an ansi file cannot hold",
         [](const fs::path& d) { makeFile(d / "in.txt", "◙\n"); },
         {"@/in.txt", "@/out.ans"},
         "@/in.txt:1:1: ◙ (0Ah) cannot be written to ansi output: it would be read as a control byte "
         "(--lossy writes ?)"},
        {"a SAUCE title too long",
         writeDesign,
         {"--title", std::string(36, 't'), "@/in.scr", "@/out.ans"},
         "--title is longer than the 35 characters SAUCE holds (or give --no-sauce)"},
        {"a SAUCE author without code page 437",
         writeDesign,
         {"--author", "日本", "@/in.scr", "@/out.ans"},
         "--author: 日 has no code page 437 glyph for SAUCE"},
        {"a name that is no identifier",
         writeDesign,
         {"--name", "2x", "@/in.scr", "@/out.h"},
         "--name: \"2x\" is not a C identifier that is free to use"},
        {"a missing font",
         writeDesign,
         {"--font", "@/none.psf", "@/in.scr", "@/out.png"},
         "@/none.psf: cannot use the font: No such file or directory"},
        {"a font that is not one",
         [](const fs::path& d) {
             writeDesign(d);
             makeFile(d / "font.psf", "not a font at all, but long enough to look at");
         },
         {"--font", "@/font.psf", "@/in.scr", "@/out.png"},
         "@/font.psf: cannot use the font: not a PSF console font"},
        {"escape bytes in a file name",
         [](const fs::path&) {},
         {"@/\x1b]0;x\x07.scr", "@/out.txt"},
         "@/\\x1B]0;x\\x07.scr: cannot read: No such file or directory"},
        {"a C1 control and bytes that are not UTF-8 in an output's name",
         writeDesign,
         {"@/in.scr", "@/a\xc2\x9b\xff.pdf"},
         "the format of \"@/a\\xC2\\x9B\\xFF.pdf\" is not known from its name: give --to FORMAT (one of screen, "
         "text, ansi, ansi-utf8, bin, xb, html, png, c)"},
        {"a C1 control in a SAUCE title",
         writeDesign,
         {"--title", "a\xc2\x9b", "@/in.scr", "@/out.ans"},
         "--title: \\xC2\\x9B has no code page 437 glyph for SAUCE"},
        {"an escape sequence as an option's value",
         writeDesign,
         {"--scale", "\x1b[2J", "@/in.scr", "@/out.png"},
         "--scale takes a whole number from 1 to 16, not \"\\x1B[2J\""},
        {"an escape sequence as an option",
         writeDesign,
         {"--\x1b[31m", "@/in.scr", "@/out.png"},
         "unknown option --\\x1B[31m (see --help)"},
        {"an unknown extension",
         writeDesign,
         {"@/in.scr", "@/out.pdf"},
         "the format of \"@/out.pdf\" is not known from its name: give --to FORMAT (one of screen, text, ansi, "
         "ansi-utf8, bin, xb, html, png, c)"},
    };
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.what);
        testing::ScratchDirectory scratch;
        std::string directory = scratch.path.string();
        auto placed = [&](std::string text) {
            for (std::size_t at = 0; (at = text.find('@', at)) != std::string::npos; at += directory.size())
                text.replace(at, 1, directory);
            return text;
        };
        fault.setUp(scratch.path);
        std::vector<std::string> arguments;
        for (const std::string& argument : fault.arguments) arguments.push_back(placed(argument));
        fs::path output = arguments.back();
        bool keepOld = !fs::exists(output) && fs::exists(output.parent_path());
        if (keepOld) makeFile(output, OldOutput);
        std::vector<fs::path> before(fs::directory_iterator(scratch.path), fs::directory_iterator());

        testing::ProcessResult result = runConvert(arguments);
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err, "panelcraftsmith convert: " + placed(fault.message) + "\n");
        if (keepOld) {
            EXPECT_EQ(contents(output), OldOutput);
        }
        std::vector<fs::path> after(fs::directory_iterator(scratch.path), fs::directory_iterator());
        EXPECT_EQ(after.size(), before.size());  // no temporary file left behind
    }
}

}  // namespace
}  // namespace pcs
