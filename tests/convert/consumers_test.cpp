// The outputs checked by the programs that consume them, where those are on the
// machine (scripts/ensure-packages.sh installs them): C and C++ compilers, an
// art viewer, a browser, a terminal emulator, libpng.
#include <gtest/gtest.h>
#include <png.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>

#include "convert/control_bytes.h"
#include "convert/convert_support.h"
#include "platform/cp437.h"
#include "support/file_fixtures.h"
#include "support/vterm_screen.h"

namespace pcs {
namespace {

using testing::contents;
using testing::makeFile;
using testing::runConvert;
using testing::runProcess;

// The box design and every glyph an ansi file and text can hold, as a screen file.
struct Designs {
    testing::ScratchDirectory scratch;
    std::vector<std::string> names;
    Designs() {
        const std::pair<const char*, ScreenFileRows> designs[] = {
            {"box", testing::boxDesign()},
            {"glyphs", testing::everyGlyphDesign(std::string_view("\0\x07\x08\x09\x0A\x0D\x1A\x1B", 8))},
        };
        for (const auto& [name, rows] : designs) {
            makeFile(scratch / (std::string(name) + ".scr"), writeScreenFile(rows));
            names.emplace_back(name);
        }
    }
    std::string path(const std::string& name, const char* extension) const {
        return (scratch / (name + extension)).string();
    }
    std::string convert(const std::string& name, const char* extension) const {
        std::string output = path(name, extension);
        testing::ProcessResult result = runConvert({path(name, ".scr"), output});
        EXPECT_EQ(result.status, 0) << result.err;
        EXPECT_EQ(result.err, "");
        return output;
    }
};

TEST(Consumers, TheCHeaderCompilesAsC11AndCxx17AndPrintsTheText) {
    Designs designs;
    const std::pair<const char*, const char*> compilers[] = {{"gcc", "-std=c11"},
                                                             {"g++", "-std=c++17"},
                                                             {"clang", "-std=c11"},
                                                             {"clang++", "-std=c++17"}};
    int compiled = 0;
    for (const std::string& name : designs.names) {
        std::string header = designs.convert(name, ".h");
        std::string expected = contents(designs.convert(name, ".txt"));
        std::string source = designs.path(name, "_main.c");
        std::string upper = name == "box" ? "BOX" : "GLYPHS";
        makeFile(source, "#include <stdio.h>\n#include \"" + header +
                             "\"\n"
                             "int main(void) {\n    for (int i = 0; i < " +
                             upper + "_ROWS; ++i) puts(" + name + "[i]);\n    return " + upper +
                             "_COLUMNS == 80 ? 0 : 1;\n}\n");
        std::string unused = designs.path(name, "_unused.c");  // included and not used: still no warning
        makeFile(unused,
                 "#include \"" + header + "\"\nint unused_design(void);\nint unused_design(void) { return 0; }\n");
        for (const auto& [compiler, standard] : compilers) {
            auto program = testing::findProgram(compiler);
            if (!program) continue;
            SCOPED_TRACE(std::string(compiler) + " " + name);
            std::string binary = designs.path(name + "_" + compiler, "");
            std::vector<std::string> command = {*program, standard, "-Wall", "-Wextra", "-Wpedantic", "-Werror"};
            if (std::string(compiler).ends_with("++")) command.insert(command.end(), {"-x", "c++"});
            command.insert(command.end(), {source, unused, "-o", binary});
            testing::ProcessResult built = runProcess(command);
            ASSERT_EQ(built.status, 0) << built.err;
            testing::ProcessResult ran = runProcess({binary});
            EXPECT_EQ(ran.status, 0);
            EXPECT_EQ(ran.out, expected);
            ++compiled;
        }
    }
    if (compiled == 0) GTEST_SKIP() << "no C compiler installed";
}

// The image as one bit a pixel (anything brighter than black is set).
std::vector<bool> decodedPixels(const std::string& path, int& width, int& height) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return {};
    image.format = PNG_FORMAT_GRAY;
    std::vector<std::uint8_t> grey(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, grey.data(), 0, nullptr)) return {};
    width = static_cast<int>(image.width);
    height = static_cast<int>(image.height);
    std::vector<bool> pixels;
    pixels.reserve(grey.size());
    for (std::uint8_t value : grey) pixels.push_back(value > 0x20);
    return pixels;
}

TEST(Consumers, AnArtViewerShowsTheAnsiFileAs24RowsOfTheDesign) {
    REQUIRE_PROGRAM(viewer, "ansilove");
    Designs designs;
    for (const std::string& name : designs.names) {
        SCOPED_TRACE(name);
        std::string ansi = designs.convert(name, ".ans");
        std::string theirs = designs.path(name, ".viewer.png");
        testing::ProcessResult rendered = runProcess({*viewer, "-q", "-o", theirs, ansi});
        ASSERT_EQ(rendered.status, 0) << rendered.err;
        int width = 0, height = 0;
        std::vector<bool> viewed = decodedPixels(theirs, width, height);
        EXPECT_EQ(height, 24 * 16);  // 24 rows: no blank row after a full one
        EXPECT_EQ(width, 80 * 8);
        // Each row as the viewer shows it alone, in a file of that row only, where nothing can move
        // it: the whole file must show every row so, in its place.
        ScreenFileRows rows = readScreenFile(contents(designs.path(name, ".scr")));
        testing::fitRows(rows, FileFormat::Ansi, Strictness::Refuse);
        for (int row = 0; row < 24; ++row) {
            std::string_view bytes = testing::trimmedRow(rows[row]);
            std::vector<bool> alone(static_cast<std::size_t>(16 * width), false);
            if (!bytes.empty()) {
                std::string rowFile = designs.path(name + "_row" + std::to_string(row + 1), ".ans");
                makeFile(rowFile, bytes);
                ASSERT_EQ(runProcess({*viewer, "-q", "-o", rowFile + ".png", rowFile}).status, 0);
                int rowWidth = 0, rowHeight = 0;
                alone = decodedPixels(rowFile + ".png", rowWidth, rowHeight);
                ASSERT_EQ(rowHeight, 16);
            }
            auto strip = viewed.begin() + static_cast<std::ptrdiff_t>(row * 16 * width);
            EXPECT_TRUE(std::equal(alone.begin(), alone.end(), strip)) << "row " << row + 1 << " is not shown as it is";
        }
    }
}

// The text of the page's <pre> as a browser has it in its DOM, entities undone.
std::string preText(const std::string& dom) {
    std::size_t start = dom.find("<pre>");
    std::size_t end = dom.find("</pre>");
    if (start == std::string::npos || end == std::string::npos) return "no <pre> in: " + dom;
    std::string text = dom.substr(start + 5, end - start - 5);
    for (auto [entity, character] :
         {std::pair{"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&nbsp;", "\xC2\xA0"}, {"&amp;", "&"}}) {
        for (std::size_t at = 0; (at = text.find(entity, at)) != std::string::npos; at += std::strlen(character))
            text.replace(at, std::strlen(entity), character);
    }
    return text;
}

TEST(Consumers, ABrowserHasTheTextInThePage) {
    REQUIRE_PROGRAM(browser, "chromium");
    Designs designs;
    testing::ScratchDirectory profile;
    for (const std::string& name : designs.names) {
        SCOPED_TRACE(name);
        std::string page = designs.convert(name, ".html");
        testing::ProcessResult dumped = testing::dumpDom(*browser, page, profile.path);
        ASSERT_EQ(dumped.status, 0) << dumped.err;
        EXPECT_EQ(preText(dumped.out), contents(designs.convert(name, ".txt")));
        EXPECT_NE(dumped.out.find("<title>" + name + "</title>"), std::string::npos);
    }
}

TEST(Consumers, AUtf8TerminalShowsTheTextAsTheDesign) {
    Designs designs;
    for (const std::string& name : designs.names) {
        SCOPED_TRACE(name);
        std::string text = contents(designs.convert(name, ".txt"));
        ScreenFileRows rows = readScreenFile(contents(designs.path(name, ".scr")));
        testing::VtermScreen terminal(24, 80);
        text.pop_back();  // the last line end would scroll the 24th row away
        for (std::size_t at = 0; (at = text.find('\n', at)) != std::string::npos; at += 2) text.insert(at, "\r");
        terminal.feed(text);
        for (int row = 1; row <= 24; ++row) {
            EXPECT_EQ(terminal.rowText(row), testing::rowGlyphs(rows[row - 1]) +
                                                 std::string(80 - testing::trimmedRow(rows[row - 1]).size(), ' '))
                << "row " << row;
        }
    }
}

// A terminal of 80 columns that waits at column 80 before it wraps (as xterm and
// the Linux console do), fed the ansi file's bytes as a code page 437 terminal
// would show them.
TEST(Consumers, An80ColumnTerminalShowsTheAnsiFileAsTheDesign) {
    Designs designs;
    for (const std::string& name : designs.names) {
        SCOPED_TRACE(name);
        std::string ansi = designs.path(name, ".ans");
        ASSERT_EQ(runConvert({"--no-sauce", designs.path(name, ".scr"), ansi}).status, 0);
        std::string shown;
        for (char byte : contents(ansi)) {
            bool lineEnd = byte == '\r' || byte == '\n';
            shown += lineEnd ? std::string(1, byte) : std::string(cp437Glyph(static_cast<std::uint8_t>(byte)));
        }
        testing::VtermScreen terminal(24, 80);
        terminal.feed(shown);
        ScreenFileRows rows = readScreenFile(contents(designs.path(name, ".scr")));
        for (int row = 1; row <= 24; ++row) {
            std::string_view visible = testing::trimmedRow(rows[row - 1]);
            EXPECT_EQ(terminal.rowText(row), cp437ToUtf8(visible) + std::string(80 - visible.size(), ' '))
                << "row " << row;
        }
    }
}

}  // namespace
}  // namespace pcs
