// A design made at 100x40 in the editor (by --size, and by Alt+S on a new
// design), typed, boxed and coloured, saved as .ans and .xb: each reads back
// as the design's cells, and the art viewer draws it at that size with each
// colour in its cell.
#include <gtest/gtest.h>

#include "convert/convert_support.h"
#include "convert/png_cells.h"
#include "editor/startup.h"
#include "formats/art_files.h"
#include "support/editor_rig.h"
#include "support/file_fixtures.h"

namespace pcs {
namespace {

using testing::pngCells;
using testing::PngCells;

constexpr ArtSize Made{100, 40};

std::function<void(Editor&)> startedWithSize() {
    return [](Editor& e) {
        e.files.CommandLineSize = Made;
        runEditor(e, CommandWordList{});
    };
}

// Alt+S's last question moves the cursor; the others keep what they show.
void goTo(testing::EditorRig& rig, std::string_view place) {
    rig.keys("Alt+S Enter Enter Enter Enter");
    rig.type(place);
    rig.keys("Enter");
}

// Text at the top, a box from 3,3 to 38,98 (its corners never in one view),
// light green on blue at the right edge.
void drawTheDesign(testing::EditorRig& rig) {
    rig.type("Hello at 100x40");
    goTo(rig, "3,3");
    rig.keys("Home");
    goTo(rig, "38,98");
    rig.keys("PgDn");
    goTo(rig, "20,96");
    rig.keys("Alt+Up Alt+Up Alt+Up Alt+Right");
    rig.type("EDGE!");
}

std::set<std::uint32_t> colours(std::initializer_list<int> pcColours) {
    std::set<std::uint32_t> packed;
    for (int colour : pcColours) packed.insert(testing::packedColour(VgaColours.at(static_cast<std::size_t>(colour))));
    return packed;
}

struct Way {
    const char* name;
    bool bySizeOption;
};

TEST(SizedDesignViewer, ADesignMadeAt100x40IsDrawnAtThatSizeWithItsColours) {
    REQUIRE_PROGRAM(viewer, "ansilove");
    for (const Way way : {Way{"--size", true}, Way{"Alt+S", false}}) {
        SCOPED_TRACE(way.name);
        testing::EditorRig rig(way.bySizeOption ? testing::RigOptions{.run = startedWithSize()}
                                                : testing::RigOptions{});
        rig.keys("Space Space");
        if (!way.bySizeOption) {
            rig.keys("Alt+S");
            rig.type("100x40");
            rig.keys("Enter Enter Enter Enter Enter");
        }
        ASSERT_EQ(rig.editor.design.canvas().size(), Made);
        drawTheDesign(rig);
        ASSERT_EQ(rig.editor.design.cell(20, 100), (Cell{'!', 0x1A}));
        ASSERT_EQ(rig.editor.design.cell(38, 98).character, 0xD9);  // ┘
        for (const auto& [format, name] :
             {std::pair{FileFormat::Ansi, "made.ans"}, std::pair{FileFormat::XBin, "made.xb"}}) {
            SCOPED_TRACE(name);
            const std::string path = (rig.directory() / name).string();
            rig.keys("F2 F2");
            rig.type(path);
            rig.keys("Enter");
            ArtRead read = readArtBytes(format, testing::contents(path));
            EXPECT_EQ(read.art.width, Made.width);
            EXPECT_EQ(read.art.height, Made.height);
            EXPECT_TRUE(read.art.cells == rig.editor.design.canvas().art.cells) << "the saved cells are the design's";

            testing::ProcessResult drawn = testing::runProcess({*viewer, "-S", "-q", "-o", path + ".png", path});
            ASSERT_EQ(drawn.status, 0) << drawn.err;
            const testing::PngPixels pixels = testing::pngPixels(path + ".png");
            EXPECT_EQ(pixels.width, Made.width * 8);
            EXPECT_EQ(pixels.height, Made.height * 16);
            const PngCells cells = pngCells(path + ".png");
            ASSERT_EQ(cells.colours.size(), std::size_t{100} * 40);
            auto at = [&cells](int row, int column) {
                return cells.colours.at(static_cast<std::size_t>((row - 1) * 100 + column - 1));
            };
            EXPECT_EQ(at(20, 96), colours({10, 1})) << "E, light green on blue";
            EXPECT_EQ(at(20, 100), colours({10, 1})) << "! in the last column";
            EXPECT_EQ(at(3, 3), colours({7, 0})) << "the box's corner";
            EXPECT_EQ(at(38, 98), colours({7, 0})) << "the other corner";
            EXPECT_EQ(at(40, 100), colours({0})) << "the last cell, blank";
            EXPECT_EQ(at(20, 95), colours({0})) << "left of the coloured text";
        }
    }
}

}  // namespace
}  // namespace pcs
