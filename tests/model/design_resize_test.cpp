// A resize and a change of the SAUCE names are each one undo step that keeps
// only what it changed: a grow its old size, a shrink the cells it dropped,
// the names the bytes that differ; never a copy of the canvas.
#include <gtest/gtest.h>

#include "model/design.h"

namespace pcs {
namespace {

// Each test builds a Design, closes its edits with stepBoundary, reads history.keptCells as a
// baseline, and then makes the change under test as a step of its own. The growth of that count
// over the baseline is held to a small bound, although the canvas at its largest has 1000 x 10000
// = 10 million cells. Snapshots of the cells taken before and after the change then go through an
// undo and a redo, which must restore cells, size and step count exactly.
constexpr ArtSize Largest{1000, 10000};

// Returns a copy, so a snapshot stays as it was while later undo and redo steps change the design.
std::vector<Cell> cellsOf(const Design& design) { return design.canvas().art.cells; }

// Undo gives back exactly `before` at its size with the cursor where it was,
// redo exactly `after`, each as one step.
void expectUndoAndRedo(Design& design, const std::vector<Cell>& before, ArtSize beforeSize,
                       const std::vector<Cell>& after, ArtSize afterSize) {
    // The change must already be closed as the newest undo step. The redo at the end leaves the
    // design as the caller handed it over, so a test can go on from there.
    const std::size_t steps = design.history.undoSteps();
    ASSERT_TRUE(design.undoStep());
    EXPECT_EQ(design.canvas().size(), beforeSize);
    // Comparing inside EXPECT_TRUE keeps a failure to one word; EXPECT_EQ would try to print the
    // vectors.
    EXPECT_TRUE(cellsOf(design) == before) << "undo";
    EXPECT_EQ(design.history.undoSteps(), steps - 1);
    ASSERT_TRUE(design.redoStep());
    EXPECT_EQ(design.canvas().size(), afterSize);
    EXPECT_TRUE(cellsOf(design) == after) << "redo";
    EXPECT_EQ(design.history.undoSteps(), steps);
}

TEST(DesignResize, AGrowKeepsOnlyTheOldSize) {
    Design design;
    // The last cell of the new 80x24 design: the grow must leave it at row 24, column 80 although
    // the rows become 1000 wide.
    design.storeText(24, 80, "z");
    design.setIceColours(true);
    design.stepBoundary();
    const std::vector<Cell> small = cellsOf(design);
    const std::size_t kept = design.history.keptCells();

    design.resize(Largest);
    design.stepBoundary();
    EXPECT_LE(design.history.keptCells(), kept + 2) << "a grow keeps no cells";
    EXPECT_EQ(design.cell(24, 80).character, 'z');
    EXPECT_EQ(design.cell(Largest.height, Largest.width), Cell{});
    expectUndoAndRedo(design, small, NewDesignSize, cellsOf(design), Largest);
    EXPECT_TRUE(design.iceColours());
}

TEST(DesignResize, AShrinkKeepsOnlyTheCellsItDropped) {
    Design design;
    design.resize(Largest);
    design.stepBoundary();
    // Row 9999 is below 9000 and column 1000 is right of 500. Its attribute 0x1E is what makes
    // hasColour true.
    design.storeCells(9999, 1000, std::vector<Cell>{{'a', 0x1E}});  // dropped by both edges
    design.storeText(5000, 600, "bc");                              // dropped by the right edge
    design.storeText(200, 400, "kept");
    design.CursorRow = 9999;
    design.CursorCol = 1000;
    // Without this boundary the stores would share a step with the shrink, and one undo would take
    // back both.
    design.stepBoundary();
    const std::vector<Cell> large = cellsOf(design);
    const std::size_t kept = design.history.keptCells();
    EXPECT_TRUE(design.hasColour());

    design.resize({500, 9000});
    design.stepBoundary();
    EXPECT_LE(design.history.keptCells(), kept + 3 + 2) << "the three dropped cells and the two edges";
    EXPECT_FALSE(design.hasColour()) << "the one coloured cell went with the shrink";
    EXPECT_EQ(design.CursorRow, 9000);
    EXPECT_EQ(design.CursorCol, 500);
    const std::vector<Cell> shrunk = cellsOf(design);
    EXPECT_EQ(design.row(200).substr(399, 4), "kept");

    expectUndoAndRedo(design, large, Largest, shrunk, ArtSize{500, 9000});
    // The helper left the shrink redone, so it is undone once more to look at the cursor and
    // colour.
    ASSERT_TRUE(design.undoStep());
    EXPECT_EQ(design.CursorRow, 9999) << "undo puts the cursor back where the shrink found it";
    EXPECT_EQ(design.CursorCol, 1000);
    EXPECT_TRUE(design.hasColour());
    EXPECT_EQ(design.cell(9999, 1000), (Cell{'a', 0x1E}));
}

TEST(DesignResize, ANamesChangeKeepsOnlyTheBytesThatDifferAndComesBackExactly) {
    Design design;
    design.resize(Largest);
    design.stepBoundary();
    const std::size_t kept = design.history.keptCells();
    const std::size_t steps = design.history.undoSteps();
    design.setSauceNames("", "", "");
    design.stepBoundary();
    EXPECT_EQ(design.history.undoSteps(), steps) << "empty names on a design without a record change nothing";
    EXPECT_FALSE(design.canvas().art.sauce);

    design.setSauceNames("Rose", "Someone", "");
    design.stepBoundary();
    // One for the record, four for "Rose" and seven for "Someone": at most 12 more than before.
    EXPECT_LE(design.history.keptCells(), kept + 1 + 4 + 7) << "the record made, and the names' bytes";
    design.setSauceNames("Rosa", "Someone", "Group");
    design.stepBoundary();

    ASSERT_TRUE(design.undoStep());
    ASSERT_TRUE(design.canvas().art.sauce);
    EXPECT_EQ(design.canvas().art.sauce->title, "Rose");
    EXPECT_EQ(design.canvas().art.sauce->author, "Someone");
    EXPECT_EQ(design.canvas().art.sauce->group, "");
    // The first undo took back "Rosa" and "Group"; this one takes back the first names and the
    // record with them.
    ASSERT_TRUE(design.undoStep());
    EXPECT_FALSE(design.canvas().art.sauce) << "a design without a record has none again";
    EXPECT_EQ(design.canvas().size(), Largest) << "the resize before it is a step of its own";
    ASSERT_TRUE(design.redoStep());
    ASSERT_TRUE(design.redoStep());
    ASSERT_TRUE(design.canvas().art.sauce);
    EXPECT_EQ(design.canvas().art.sauce->title, "Rosa");
    EXPECT_EQ(design.canvas().art.sauce->group, "Group");
}

}  // namespace
}  // namespace pcs
