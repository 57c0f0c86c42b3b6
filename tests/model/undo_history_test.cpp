// The undo history on its own: steps of changed cells, the cursor around them,
// the redo list, the saved state, groups and the caps.
#include <gtest/gtest.h>

#include <vector>

#include "model/undo_history.h"

namespace pcs {
namespace {

Cell plain(char c) { return {static_cast<std::uint8_t>(c), 0x07}; }

CellChange change(int column, char before, char after, int row = 1) {
    return {.row = static_cast<std::uint16_t>(row),
            .column = static_cast<std::uint16_t>(column),
            .before = plain(before),
            .after = plain(after)};
}

CursorCell at(int row, int column) {
    return {.row = static_cast<std::uint16_t>(row), .column = static_cast<std::uint16_t>(column)};
}

// The design's canvas, which a load's undo and redo swap with the one the history keeps.
Canvas canvas;

// A step of one cell at (1, column), made with the cursor on that cell.
void oneCellStep(UndoHistory& history, int column, char before, char after) {
    history.closeStep(at(1, column));
    history.record(change(column, before, after));
    history.closeStep(at(1, column + 1));
}

std::vector<char> bytesOf(const StepReplay& step) {
    std::vector<char> bytes;
    for (const ReplayedChange& change : step.changes)
        bytes.push_back(static_cast<char>(std::get<CellWrite>(change).cell.character));
    return bytes;
}

TEST(UndoHistory, UndoPutsBackTheFirstBytesAndRedoTheLast) {
    UndoHistory history;
    history.closeStep(at(3, 4));
    history.record(change(4, 'a', 'b'));
    history.record(change(4, 'b', 'c'));  // the same cell twice in one step
    history.record(change(5, ' ', 'x'));
    history.closeStep(at(9, 9));

    std::optional<StepReplay> undone = history.undo(at(9, 9), canvas);
    ASSERT_TRUE(undone);
    EXPECT_EQ(bytesOf(*undone), (std::vector<char>{' ', 'b', 'a'}));  // applied in order, 'a' last on column 4
    EXPECT_EQ(undone->cursor.row, 3);
    EXPECT_EQ(undone->cursor.column, 4);
    EXPECT_FALSE(history.undo(at(3, 4), canvas));

    std::optional<StepReplay> redone = history.redo(at(3, 4), canvas);
    ASSERT_TRUE(redone);
    EXPECT_EQ(bytesOf(*redone), (std::vector<char>{'b', 'c', 'x'}));
    EXPECT_EQ(redone->cursor.row, 9);
    EXPECT_EQ(redone->cursor.column, 9);
    EXPECT_FALSE(history.redo(at(9, 9), canvas));
}

TEST(UndoHistory, ABoundaryWithoutChangesMakesNoStep) {
    UndoHistory history;
    for (int i = 0; i < 5; ++i) history.closeStep(at(1, i + 1));
    EXPECT_EQ(history.undoSteps(), 0u);
    oneCellStep(history, 1, ' ', 'a');
    EXPECT_EQ(history.undoSteps(), 1u);
}

TEST(UndoHistory, ANewChangeDropsTheRedoSteps) {
    UndoHistory history;
    oneCellStep(history, 1, ' ', 'a');
    oneCellStep(history, 2, ' ', 'b');
    oneCellStep(history, 3, ' ', 'c');
    history.undo(at(1, 4), canvas);
    history.undo(at(1, 3), canvas);
    EXPECT_EQ(history.redoSteps(), 2u);
    history.closeStep(at(5, 5));  // a cursor move is no change: the redo steps stay
    EXPECT_EQ(history.redoSteps(), 2u);
    oneCellStep(history, 7, ' ', 'z');
    EXPECT_EQ(history.redoSteps(), 0u);
    EXPECT_EQ(history.undoSteps(), 2u);
    EXPECT_EQ(history.storedCells(), 2u);
    EXPECT_EQ(bytesOf(*history.undo(at(1, 8), canvas)), std::vector<char>{' '});
    EXPECT_EQ(bytesOf(*history.redo(at(1, 7), canvas)), std::vector<char>{'z'});
}

TEST(UndoHistory, TheSavedStateIsFoundAgainByUndoAndRedo) {
    UndoHistory history;
    EXPECT_TRUE(history.atSavedState());  // the empty design at start
    oneCellStep(history, 1, ' ', 'a');
    history.markSaved();
    EXPECT_TRUE(history.atSavedState());
    oneCellStep(history, 2, ' ', 'b');
    EXPECT_FALSE(history.atSavedState());
    history.undo(at(1, 3), canvas);
    EXPECT_TRUE(history.atSavedState());
    history.undo(at(1, 2), canvas);
    EXPECT_FALSE(history.atSavedState());
    history.redo(at(1, 1), canvas);
    EXPECT_TRUE(history.atSavedState());
    history.record(change(9, ' ', 'q'));  // an open step is a change too
    EXPECT_FALSE(history.atSavedState());
}

TEST(UndoHistory, ALoadStillOpenCountsAsSavedOnceItCloses) {
    UndoHistory history;
    history.record(change(1, ' ', 'L'));
    history.markSaved();
    history.closeStep(at(1, 1));
    EXPECT_TRUE(history.atSavedState());
    history.undo(at(1, 1), canvas);
    EXPECT_FALSE(history.atSavedState());
}

// A load as the file menu makes it: the design's canvas handed to the history,
// the new one (its first cell `byte`) the design's, marked as on disk.
void loadStep(UndoHistory& history, const char* from, const char* to, char byte) {
    history.closeStep(at(1, 1));
    Canvas loaded;
    loaded.art.at(1, 1) = plain(byte == 0 ? ' ' : byte);
    std::swap(canvas, loaded);
    history.beginLoad({.fromName = from, .toName = to, .replaced = std::move(loaded)});
    history.markSaved();
    history.closeStep(at(1, 1));
}

TEST(UndoHistory, ALoadTakesBothNamesAndBothSavedMarksWithIt) {
    UndoHistory history;
    oneCellStep(history, 1, ' ', 'm');
    history.markSaved();  // "m" is on disk as mine.scr
    loadStep(history, "mine.scr", "victim.scr", 'v');

    std::optional<StepReplay> undone = history.undo(at(1, 1), canvas);
    ASSERT_TRUE(undone);
    EXPECT_EQ(undone->fileName, "mine.scr");
    EXPECT_TRUE(history.atSavedState()) << "the design before the load is the one in mine.scr";
    std::optional<StepReplay> redone = history.redo(at(1, 1), canvas);
    ASSERT_TRUE(redone);
    EXPECT_EQ(redone->fileName, "victim.scr");
    EXPECT_TRUE(history.atSavedState());
    oneCellStep(history, 2, ' ', 'x');
    EXPECT_FALSE(history.undo(at(1, 3), canvas)->fileName) << "a step that is no load leaves the name";

    loadStep(history, "victim.scr", "same.scr", 0);  // a file just like the design: a step all the same
    undone = history.undo(at(1, 1), canvas);
    ASSERT_TRUE(undone);
    EXPECT_TRUE(undone->changes.empty());
    EXPECT_EQ(undone->fileName, "victim.scr");

    // Back at the first file a save may have written over the loaded one: its mark goes.
    ASSERT_EQ(history.undo(at(1, 1), canvas)->fileName, "mine.scr");
    history.markSaved();
    history.redo(at(1, 1), canvas);
    EXPECT_FALSE(history.atSavedState());
}

TEST(UndoHistory, ALoadDroppedAtTheCapTakesItsNamesAlong) {
    UndoHistory history(UndoLimits{.steps = 2});
    loadStep(history, "a.scr", "b.scr", 'b');
    loadStep(history, "b.scr", "c.scr", 'c');
    oneCellStep(history, 2, ' ', 'x');  // the first load goes
    EXPECT_FALSE(history.undo(at(1, 3), canvas)->fileName);
    std::optional<StepReplay> undone = history.undo(at(1, 1), canvas);
    ASSERT_TRUE(undone);
    EXPECT_EQ(undone->fileName, "b.scr");
    EXPECT_TRUE(history.atSavedState()) << "b.scr's mark followed the steps down";
    EXPECT_FALSE(history.undo(at(1, 1), canvas));
}

TEST(UndoHistory, ASavedStateDroppedCanNeverBeReachedAgain) {
    {
        SCOPED_TRACE("dropped with the redo steps");
        UndoHistory history;
        oneCellStep(history, 1, ' ', 'a');
        history.markSaved();
        history.undo(at(1, 2), canvas);
        oneCellStep(history, 2, ' ', 'b');
        history.undo(at(1, 3), canvas);
        EXPECT_FALSE(history.atSavedState());  // the design is empty again, but it was "a" on disk
    }
    {
        SCOPED_TRACE("dropped at the depth cap");
        UndoHistory history(UndoLimits{.steps = 2});
        history.markSaved();
        for (int column = 1; column <= 3; ++column) oneCellStep(history, column, ' ', 'x');
        while (history.undo(at(1, 1), canvas)) EXPECT_FALSE(history.atSavedState());
    }
}

TEST(UndoHistory, AGroupIsOneStepHoweverManyBoundariesItHolds) {
    UndoHistory history;
    oneCellStep(history, 1, ' ', 'a');
    history.beginGroup(at(1, 2));
    for (int column = 2; column <= 6; ++column) oneCellStep(history, column, ' ', 'p');
    history.endGroup(at(1, 7));
    EXPECT_EQ(history.undoSteps(), 2u);
    std::optional<StepReplay> paste = history.undo(at(1, 7), canvas);
    EXPECT_EQ(paste->changes.size(), 5u);
    EXPECT_EQ(paste->cursor.column, 2);
    history.endGroup(at(1, 1));  // an unmatched end does nothing
    EXPECT_EQ(history.undoSteps(), 1u);
}

TEST(UndoHistory, TenThousandStepsAreKeptAndTheOldestGoFirst) {
    UndoHistory history;
    const int steps = 10001;
    for (int i = 0; i < steps; ++i)
        oneCellStep(history, 1 + i % 80, static_cast<char>(i % 2), static_cast<char>(1 - i % 2));
    EXPECT_EQ(history.undoSteps(), 10000u);
    EXPECT_EQ(history.storedCells(), 10000u);
    std::optional<StepReplay> last;
    for (std::optional<StepReplay> step; (step = history.undo(at(1, 1), canvas));) last = step;
    ASSERT_TRUE(last);
    EXPECT_EQ(std::get<CellWrite>(last->changes.front()).column,
              2);  // step 1 (column 1) was dropped, step 2 is the oldest left
}

TEST(UndoHistory, TheCellCapDropsOldStepsButKeepsTheNewestWhole) {
    UndoHistory history(UndoLimits{.steps = 100, .cells = 10});
    for (int step = 0; step < 6; ++step) {
        history.closeStep(at(1, 1));
        for (int column = 1; column <= 3; ++column) history.record(change(column, 'a', 'b'));
    }
    history.closeStep(at(1, 1));
    EXPECT_EQ(history.undoSteps(), 3u);
    EXPECT_EQ(history.storedCells(), 9u);
    history.closeStep(at(1, 1));
    for (int column = 1; column <= 40; ++column) history.record(change(column, 'a', 'b'));
    history.closeStep(at(1, 1));
    EXPECT_EQ(history.undoSteps(), 1u);
    EXPECT_EQ(history.storedCells(), 40u);
}

// Places past 255 (a tall or wide canvas) come back whole.
TEST(UndoHistory, RowsAndColumnsOfTheLargestCanvasComeBack) {
    UndoHistory history;
    history.closeStep(at(10000, 1000));
    history.record(change(1000, ' ', 'a', 10000));
    history.record(change(257, ' ', 'b', 300));
    history.closeStep(at(300, 258));
    std::optional<StepReplay> undone = history.undo(at(300, 258), canvas);
    ASSERT_TRUE(undone);
    const CellWrite last = std::get<CellWrite>(undone->changes.back());
    EXPECT_EQ(last.row, 10000);
    EXPECT_EQ(last.column, 1000);
    EXPECT_EQ(std::get<CellWrite>(undone->changes.front()).row, 300);
    EXPECT_EQ(undone->cursor.row, 10000);
}

// A row insert is the rows turned round and a row blanked: undo blanks back
// first, then turns the other way; the move costs the room of one cell.
TEST(UndoHistory, ARowShiftIsKeptAsTheMoveAndUndoneTheOtherWay) {
    UndoHistory history;
    history.closeStep(at(5, 1));
    history.recordShift({.first = 5, .last = 9000, .by = 1});
    history.record(change(3, 'x', ' ', 5));
    history.closeStep(at(5, 1));
    EXPECT_EQ(history.storedCells(), 2u);

    std::optional<StepReplay> undone = history.undo(at(5, 1), canvas);
    ASSERT_TRUE(undone);
    ASSERT_EQ(undone->changes.size(), 2u);
    EXPECT_EQ(std::get<CellWrite>(undone->changes[0]).cell, plain('x'));
    EXPECT_EQ(std::get<RowShift>(undone->changes[1]), (RowShift{.first = 5, .last = 9000, .by = -1}));

    std::optional<StepReplay> redone = history.redo(at(5, 1), canvas);
    ASSERT_TRUE(redone);
    EXPECT_EQ(std::get<RowShift>(redone->changes[0]), (RowShift{.first = 5, .last = 9000, .by = 1}));
    EXPECT_EQ(std::get<CellWrite>(redone->changes[1]).cell, plain(' '));
}

// Undo of a load hands back the canvas it replaced and keeps the loaded one for
// redo: one canvas kept, whatever the size of either.
TEST(UndoHistory, ALoadSwapsTheWholeCanvasBackAndForth) {
    UndoHistory history;
    canvas = Canvas{};
    Canvas tall{.art = blankArt(80, 500)};
    std::swap(canvas, tall);
    history.beginLoad({.fromName = "a", .toName = "b", .replaced = std::move(tall)});
    history.markSaved();
    history.closeStep(at(1, 1));

    ASSERT_TRUE(history.undo(at(1, 1), canvas));
    EXPECT_EQ(canvas.art.height, 24);
    ASSERT_TRUE(history.redo(at(1, 1), canvas));
    EXPECT_EQ(canvas.art.height, 500);
    EXPECT_EQ(canvas.size(), (ArtSize{80, 500}));
    canvas = Canvas{};
}

}  // namespace
}  // namespace pcs
