// A small half-block picture painted with the keys, saved as .ans and .xb and
// drawn by an art viewer and by our converter: every cell's top pixel rows show
// its top half's colour and the rest its bottom's, in the VGA's colours, with iCE colours off (a bright half giving way) and on.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "convert/convert_support.h"
#include "convert/png_cells.h"
#include "formats/pc_colours.h"
#include "support/editor_rig.h"

namespace pcs {
namespace {

using testing::runConvert;
using testing::runProcess;

// From the pen at (1, 1) in 07h, the half-block brush: the colours stepped with
// Alt+Up and Alt+Down, each stroke from Space to Space.
constexpr const char* PaintingKeys =
    "Alt+D F2 "
    "Alt+Down Alt+Down Alt+Down "                                             // red
    "Space Right Right Right Right Right Right Right Space Down "             // the top row
    "Alt+Up Alt+Up Alt+Up Alt+Up Alt+Up Alt+Up Alt+Up Alt+Up Alt+Up Alt+Up "  // yellow
    "Space Left Left Left Space Left "                                        // under the right half
    "Alt+Down Alt+Down Alt+Down Alt+Down Alt+Down Alt+Down Alt+Down Alt+Down Alt+Down Alt+Down "
    "Alt+Down Alt+Down Alt+Down "                                      // blue
    "Space Left Left Left Space Down "                                 // under the left half
    "Alt+Up Alt+Up Alt+Up Alt+Up Alt+Up Alt+Up Alt+Up Alt+Up Alt+Up "  // light green
    "Space Right Right Right Space Down "                              // the second row's top, left
    "Alt+Up "                                                          // light cyan, under it
    "Space Left Left Left Space Right Right Right Right "
    "Alt+Up Alt+Up Alt+Up Alt+Up "  // white, under the black right half
    "Space Right Right Right Space F10";

// The VGA font's ▀ covers the top seven of a cell's sixteen pixel rows and ▄
// the other nine; both renderers draw them so.
constexpr int TopHalfRows = 7;
constexpr int PictureColumns = 9;  // the eight painted and a blank one
constexpr int PictureRows = 3;

using Halves = std::array<std::uint8_t, 2>;  // top, bottom
constexpr std::size_t PictureCells = std::size_t{PictureColumns} * PictureRows;

// What each cell's halves must show, row after row.
std::array<Halves, PictureCells> expectedHalves(bool iceColours) {
    std::array<Halves, PictureCells> halves{};  // black
    // Light green cannot stay over light cyan without iCE: the half not painted takes its dark twin.
    const Halves greenOverCyan = {static_cast<std::uint8_t>(iceColours ? 10 : 2), 11};
    for (std::size_t column = 0; column < 8; ++column) {
        const bool left = column < 4;
        halves[column] = {4, static_cast<std::uint8_t>(left ? 1 : 14)};
        halves[PictureColumns + column] = left ? greenOverCyan : Halves{0, 15};
    }
    return halves;
}

// The pixels of the picture's cells that differ from their halves, as text; empty when none does.
std::string pixelDifferences(const std::string& png, bool iceColours) {
    const testing::PngPixels pixels = testing::pngPixels(png);
    if (pixels.width % 80 != 0 || pixels.width == 0) return "not a picture of 80 columns: " + png;
    const int cellWidth = pixels.width / 80;
    if (pixels.height < PictureRows * 16) return "too few rows: " + png;
    const auto halves = expectedHalves(iceColours);
    std::string differences;
    int wrong = 0;
    for (int row = 0; row < PictureRows; ++row)
        for (int column = 0; column < PictureColumns; ++column)
            for (int y = 0; y < 16; ++y)
                for (int x = 0; x < cellWidth; ++x) {
                    const auto half = halves[static_cast<std::size_t>(row * PictureColumns + column)]
                                            [y < TopHalfRows ? 0 : 1];
                    const Rgb want = VgaColours[half];
                    const auto at = static_cast<std::size_t>(3 *
                                                             ((row * 16 + y) * pixels.width + column * cellWidth + x));
                    const Rgb got{pixels.rgb[at], pixels.rgb[at + 1], pixels.rgb[at + 2]};
                    if (got == want) continue;
                    if (wrong++ < 3)
                        differences += " cell " + std::to_string(row + 1) + "," + std::to_string(column + 1) +
                                       " pixel " + std::to_string(x) + "," + std::to_string(y);
                }
    return wrong == 0 ? "" : std::to_string(wrong) + " pixels differ:" + differences;
}

TEST(HalfBlockArt, PaintedWithTheKeysSavedAndDrawnByAnArtViewerAndOurConverterPixelForPixel) {
    REQUIRE_PROGRAM(viewer, "ansilove");
    for (const bool ice : {false, true}) {
        SCOPED_TRACE(ice ? "iCE colours" : "blink");
        testing::EditorRig rig;
        if (ice) rig.keys("Alt+I");
        const int bellsBefore = rig.platform.bellCount();
        rig.keys(PaintingKeys);
        EXPECT_EQ(rig.platform.bellCount() - bellsBefore, ice ? 0 : 1) << "one bell for the colour that gave way";
        for (const std::string name : {"picture.ans", "picture.xb"}) {
            SCOPED_TRACE(name);
            rig.keys("F2 F2");
            rig.type(name);
            rig.keys("Enter");
            const std::string saved = (rig.directory() / name).string();
            const std::string viewed = saved + ".viewer.png";
            const testing::ProcessResult run = runProcess({*viewer, "-S", "-q", "-o", viewed, saved});
            ASSERT_EQ(run.status, 0) << run.err;
            EXPECT_EQ(pixelDifferences(viewed, ice), "");
            const std::string converted = saved + ".png";
            const testing::ProcessResult convert = runConvert({saved, converted});
            ASSERT_EQ(convert.status, 0) << convert.err;
            EXPECT_EQ(pixelDifferences(converted, ice), "");
        }
    }
}

}  // namespace
}  // namespace pcs
