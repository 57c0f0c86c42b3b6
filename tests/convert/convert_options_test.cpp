#include "convert/convert_options.h"

#include <gtest/gtest.h>

#include <vector>

namespace pcs {
namespace {

ParsedRequest parse(std::vector<std::string_view> arguments) { return parseConvertArguments(arguments); }

TEST(ConvertOptions, FormatsFromExtensionsOrOptions) {
    struct Case {
        std::vector<std::string_view> arguments;
        FileFormat from, to;
    };
    const Case cases[] = {
        {{"a.scr", "b.txt"}, FileFormat::Screen, FileFormat::Text},
        {{"a.TXT", "dir.d/b.ans"}, FileFormat::Text, FileFormat::Ansi},
        {{"a.ans", "b.htm"}, FileFormat::Ansi, FileFormat::Html},
        {{"a.scr", "b.html"}, FileFormat::Screen, FileFormat::Html},
        {{"a.scr", "b.png"}, FileFormat::Screen, FileFormat::Png},
        {{"a.scr", "b.h"}, FileFormat::Screen, FileFormat::C},
        {{"--from", "text", "--to=screen", "-", "-"}, FileFormat::Text, FileFormat::Screen},
        {{"a.data", "--to", "c", "--from", "ansi", "out"}, FileFormat::Ansi, FileFormat::C},  // options anywhere
        {{"--", "a.scr", "--b.txt"}, FileFormat::Screen, FileFormat::Text},                   // after --, names
    };
    for (const Case& c : cases) {
        ParsedRequest parsed = parse(c.arguments);
        ASSERT_EQ(parsed.error, "") << c.arguments[0];
        EXPECT_EQ(parsed.request.from, c.from) << c.arguments[0];
        EXPECT_EQ(parsed.request.to, c.to) << c.arguments[0];
    }
}

TEST(ConvertOptions, ValuesAreKept) {
    ParsedRequest parsed = parse({"--title", "A b", "--author=Me", "--group", "G", "in.txt", "out.ans", "--lossy"});
    ASSERT_EQ(parsed.error, "");
    EXPECT_EQ(parsed.request.input, "in.txt");
    EXPECT_EQ(parsed.request.output, "out.ans");
    EXPECT_EQ(parsed.request.title, "A b");
    EXPECT_EQ(parsed.request.author, "Me");
    EXPECT_EQ(parsed.request.group, "G");
    EXPECT_TRUE(parsed.request.lossy);
    EXPECT_EQ(parse({"--scale", "3", "--font", "f.psf", "a.scr", "b.png"}).request.scale, 3);
    EXPECT_EQ(parse({"a.bin", "b.png"}).request.columns, 80);
    EXPECT_EQ(parse({"--columns", "1", "a.bin", "b.png"}).request.columns, 1);
    EXPECT_EQ(parse({"--columns=1000", "a.ans", "b.xb"}).request.columns, 1000);
    EXPECT_TRUE(parse({"--help"}).request.help);
    EXPECT_TRUE(parse({"a.scr", "--help", "--bogus"}).error.find("--bogus") != std::string::npos);
}

TEST(ConvertOptions, MistakesAreNamed) {
    struct Case {
        std::vector<std::string_view> arguments;
        const char* error;  // a part of it
    };
    const Case cases[] = {
        {{}, "give INPUT and OUTPUT"},
        {{"a.scr"}, "give INPUT and OUTPUT"},
        {{"a.scr", "b.txt", "c.txt"}, "3 given"},
        {{"a.scr", "b"}, "give --to FORMAT (one of screen, text, ansi, ansi-utf8, bin, xb, html, png, c)"},
        {{"-", "b.txt"}, "standard input is not known from its name: give --from"},
        {{"a.scr", "-"}, "standard output is not known from its name: give --to"},
        {{"a.png", "b.txt"}, "png, which cannot be read"},
        {{"--from", "html", "a", "b.txt"}, "html cannot be read"},
        {{"--to", "pdf", "a.scr", "b"}, "unknown format \"pdf\" for --to"},
        {{"--bogus", "a.scr", "b.txt"}, "unknown option --bogus"},
        {{"-x", "a.scr", "b.txt"}, "unknown option -x"},
        {{"a.scr", "b.txt", "--title"}, "--title needs a value"},
        {{"--lossy=yes", "a.scr", "b.txt"}, "--lossy takes no value"},
        {{"--scale", "0", "a.scr", "b.png"}, "--scale takes a whole number from 1 to 16, not \"0\""},
        {{"--scale", "2x", "a.scr", "b.png"}, "not \"2x\""},
        {{"--scale", "17", "a.scr", "b.png"}, "not \"17\""},
        {{"--scale", "2", "a.scr", "b.txt"}, "--scale does not apply to text output"},
        {{"--no-sauce", "a.scr", "b.html"}, "--no-sauce does not apply to html output"},
        {{"--name", "x", "a.scr", "b.ans"}, "--name does not apply to ansi output"},
        {{"--crlf", "a.scr", "b.h"}, "--crlf does not apply to c output"},
        {{"--title", "t", "a.scr", "b.png"}, "--title does not apply to png output"},
        {{"--columns", "0", "a.bin", "b.png"}, "--columns takes a whole number of columns from 1 to 1000, not \"0\""},
        {{"--columns", "1001", "a.bin", "b.png"}, "from 1 to 1000, not \"1001\""},
        {{"--columns", "40x", "a.bin", "b.png"}, "not \"40x\""},
        {{"--columns", "", "a.bin", "b.png"}, "not \"\""},
        {{"--columns", "40", "a.xb", "b.png"}, "--columns does not apply to xb input"},
        {{"--columns", "40", "a.utf8.ans", "b.png"}, "--columns does not apply to ansi-utf8 input"},
    };
    for (const Case& c : cases) {
        std::string error = parse(c.arguments).error;
        EXPECT_NE(error.find(c.error), std::string::npos) << "wanted: " << c.error << "\ngot: " << error;
    }
}

}  // namespace
}  // namespace pcs
