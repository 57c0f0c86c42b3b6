// ANSI art made here (convert/viewer_art.h), drawn by our PNG output and by the
// art viewer: the same colours in every cell, and the same size. What the art
// leaves out is read by tests/formats/ansi_reader_test.cpp.
#include <gtest/gtest.h>

#include "convert/convert_support.h"
#include "convert/png_cells.h"
#include "convert/viewer_art.h"
#include "support/file_fixtures.h"

namespace pcs {
namespace {

using testing::cellDifferences;
using testing::makeFile;
using testing::pngCells;
using testing::PngCells;
using testing::runConvert;
using testing::runProcess;
using testing::ViewerCase;
using testing::viewerCases;

TEST(AnsiViewer, OurPngAndTheViewersShowTheSameColourInEveryCell) {
    REQUIRE_PROGRAM(viewer, "ansilove");
    testing::ScratchDirectory scratch;
    for (const ViewerCase& art : viewerCases()) {
        SCOPED_TRACE(art.name);
        std::string input = (scratch / art.name).string();
        makeFile(input, art.bytes);
        testing::ProcessResult ours = runConvert({input, input + ".png"});
        ASSERT_EQ(ours.status, 0) << ours.err;
        // -S: the width and the iCE flag from SAUCE, as the file says.
        testing::ProcessResult theirs = runProcess({*viewer, "-S", "-q", "-o", input + ".viewer.png", input});
        ASSERT_EQ(theirs.status, 0) << theirs.err;
        PngCells ourCells = pngCells(input + ".png");
        PngCells theirCells = pngCells(input + ".viewer.png");
        ASSERT_GE(ourCells.rows, 3);
        EXPECT_EQ(ourCells.columns, theirCells.columns);
        EXPECT_EQ(ourCells.rows, theirCells.rows);
        EXPECT_EQ(cellDifferences(ourCells.colours, theirCells.colours, ourCells.columns), "");
    }
}

// A BIN without SAUCE, 40 columns wide: our --columns and the viewer's -c.
TEST(AnsiViewer, ABinOfAGivenWidthIsDrawnAsTheViewerDrawsIt) {
    REQUIRE_PROGRAM(viewer, "ansilove");
    testing::ScratchDirectory scratch;
    std::string cells;
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 40; ++column)
            cells += std::string{'\xDB', static_cast<char>((row * 16 + column) % 128)};
    std::string input = (scratch / "narrow.bin").string();
    makeFile(input, cells);
    testing::ProcessResult ours = runConvert({"--columns", "40", input, input + ".png"});
    ASSERT_EQ(ours.status, 0) << ours.err;
    testing::ProcessResult theirs = runProcess({*viewer, "-c", "40", "-q", "-o", input + ".viewer.png", input});
    ASSERT_EQ(theirs.status, 0) << theirs.err;
    PngCells ourCells = pngCells(input + ".png");
    PngCells theirCells = pngCells(input + ".viewer.png");
    EXPECT_EQ(ourCells.columns, 40);
    EXPECT_EQ(ourCells.rows, 3);
    EXPECT_EQ(theirCells.columns, 40);
    EXPECT_EQ(theirCells.rows, 3);
    EXPECT_EQ(cellDifferences(ourCells.colours, theirCells.colours, ourCells.columns), "");
}

}  // namespace
}  // namespace pcs
