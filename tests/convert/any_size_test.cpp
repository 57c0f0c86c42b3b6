// Art of any size through the converter: 50 rows give a 640x800 PNG, a page and
// a text of 50 rows, an XBin and an ansi file that read back cell for cell; what
// an output cannot hold is refused, or with --lossy dropped with a warning.
#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <filesystem>

#include "convert/convert_support.h"
#include "formats/bin.h"
#include "formats/xbin.h"
#include "support/file_fixtures.h"

namespace pcs {
namespace {

using testing::contents;
using testing::makeFile;
using testing::runConvert;

struct Scratch {
    testing::ScratchDirectory directory;
    std::string path(const std::string& name) const { return (directory / name).string(); }
    testing::ProcessResult convert(std::vector<std::string> options, const std::string& from,
                                   const std::string& to) const {
        options.insert(options.end(), {path(from), path(to)});
        return runConvert(options);
    }
};

TEST(AnySize, FiftyRowsGoThroughEveryFormat) {
    Scratch scratch;
    Art art = testing::colourArt(80, 50, true);
    makeFile(scratch.path("art.bin"), writeBin(art).bytes);
    for (const char* name : {"art.ans", "art.xb", "art.png", "art.html", "art.h", "art.utf8.ans", "back.bin"}) {
        testing::ProcessResult result = scratch.convert({}, "art.bin", name);
        EXPECT_EQ(result.status, 0) << name << ": " << result.err;
    }
    for (const char* name : {"art.ans", "art.xb", "art.utf8.ans"}) {
        SCOPED_TRACE(name);
        ASSERT_EQ(scratch.convert({}, name, std::string(name) + ".bin").status, 0);
        ArtRead back = readBin(contents(scratch.path(std::string(name) + ".bin")));
        ASSERT_FALSE(back.error);
        EXPECT_EQ(back.art.height, 50);
        EXPECT_TRUE(back.art.cells == art.cells);
        EXPECT_TRUE(back.art.iceColours);
    }
    EXPECT_EQ(contents(scratch.path("back.bin")).substr(0, 8000), contents(scratch.path("art.bin")).substr(0, 8000));

    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (std::filesystem::exists(PCS_DEFAULT_FONT)) {
        ASSERT_TRUE(png_image_begin_read_from_file(&image, scratch.path("art.png").c_str()));
        EXPECT_EQ(image.width, 640u);
        EXPECT_EQ(image.height, 800u);
        png_image_free(&image);
    }
    std::string page = contents(scratch.path("art.html"));
    std::string pre = page.substr(page.find("<pre>\n") + 6);
    EXPECT_EQ(std::count(pre.begin(), pre.begin() + static_cast<std::ptrdiff_t>(pre.find("</pre>")), '\n'), 50);
    std::string utf8 = contents(scratch.path("art.utf8.ans"));
    EXPECT_EQ(std::count(utf8.begin(), utf8.end(), '\n'), 50);
    EXPECT_NE(contents(scratch.path("art.h")).find("static const uint16_t art_cells[50 * 80] = {"), std::string::npos);
}

// Text as wide as its longest line and as tall as its last: 50 lines of 120
// columns through a screen-less chain and back, the same text.
TEST(AnySize, TextOfAnySizeReadsBackAsItself) {
    Scratch scratch;
    std::string text;
    for (int line = 1; line <= 50; ++line)
        text += std::string(static_cast<std::size_t>(line % 7 == 0 ? 120 : line), 'x') + "\n";
    makeFile(scratch.path("big.txt"), text);
    ASSERT_EQ(scratch.convert({}, "big.txt", "big.xb").status, 0);
    ASSERT_EQ(scratch.convert({}, "big.xb", "back.txt").status, 0);
    EXPECT_EQ(contents(scratch.path("back.txt")), text);
    ArtRead art = readXBin(contents(scratch.path("big.xb")));
    ASSERT_FALSE(art.error);
    EXPECT_EQ(art.art.width, 120);
    EXPECT_EQ(art.art.height, 50);
}

TEST(AnySize, WhatAnOutputCannotHoldIsRefusedOrDroppedWithAWarning) {
    Scratch scratch;
    Art wide = testing::colourArt(81, 30, false);
    makeFile(scratch.path("wide.xb"), writeXBin(wide).bytes);
    Art plainTall = blankArt(80, 30);
    plainTall.at(30, 1).character = 'x';
    makeFile(scratch.path("tall.xb"), writeXBin(plainTall).bytes);
    std::string wideName = scratch.path("wide.xb");
    std::string tallName = scratch.path("tall.xb");
    struct Case {
        const char* what;
        std::vector<std::string> options;
        const char* from;
        const char* to;
        int status;
        std::string err;  // after the program's name
    };
    const Case cases[] = {
        {"colours to text",
         {},
         "wide.xb",
         "out.txt",
         1,
         wideName + ": text holds no colours (--lossy drops them, or use ansi)"},
        {"colours to text, lossy",
         {"--lossy"},
         "wide.xb",
         "out.txt",
         0,
         wideName + ": text holds no colours: they were dropped"},
        {"colours to a screen file",
         {},
         "wide.xb",
         "out.scr",
         1,
         wideName + ": a screen file holds no colours (--lossy drops what it cannot hold)"},
        {"rows past 24 to a screen file",
         {},
         "tall.xb",
         "out.scr",
         1,
         tallName +
             ": a screen file holds 24 rows of 80 columns, the art is 80x30 (--lossy drops what it cannot hold)"},
        {"an odd width to bin",
         {},
         "wide.xb",
         "out.bin",
         1,
         wideName + ": BIN holds even widths up to 510 columns, not 81: use .xb"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing::ProcessResult result = scratch.convert(c.options, c.from, c.to);
        EXPECT_EQ(result.status, c.status);
        EXPECT_EQ(result.err, "panelcraftsmith convert: " + c.err + "\n");
    }
    EXPECT_EQ(contents(scratch.path("out.txt")).find('\n'), 81u);  // the text kept every column
}

}  // namespace
}  // namespace pcs
