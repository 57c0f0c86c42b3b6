// The undo history of the design: each step is the list of changes one command
// made, never a copy of the design: cells (row, column, cell before, cell after:
// character and attribute), and rows moved as a block (a row inserted or
// deleted, a vertical centring) as the move alone; with the cursor before and
// after it. The design feeds it from its one store; the boundaries between
// commands close a step. A load's step takes the design from one file to
// another: it keeps the canvas it replaced, whole, which undo swaps back (and
// then keeps the other), with the names and the saved marks of both. Knows
// nothing of the editor.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "model/canvas.h"
#include "platform/platform.h"

namespace pcs {

// Row 0 is no cell but the design's iCE setting, 0 or 1 in the attribute, so
// that turning it on or off is a change like any other and costs no more room.
inline constexpr std::uint16_t IceSettingRow = 0;

// Row SauceNamesRow is no cell but the SAUCE title, author and group, one byte
// a column (model/sauce_name_bytes.h), so a change of them keeps only the
// bytes that changed.
inline constexpr std::uint16_t SauceNamesRow = 0xFFFD;

// Rows and columns in 16 bits: the largest canvas is 1000 x 10000.
struct CellChange {
    std::uint16_t row = 1;  // 1 to the canvas's height, or IceSettingRow
    std::uint16_t column = 1;
    Cell before;
    Cell after;
};

// Rows first..last turned round by `by` rows, down when positive: the rows
// pushed past one end come back at the other, so nothing is lost and the
// move is undone by the opposite one.
struct RowShift {
    int first = 1;
    int last = 1;
    int by = 0;
    friend bool operator==(const RowShift&, const RowShift&) = default;
};

// The canvas's width (columns) or height (rows) set to `to`: cells past it
// dropped, blank cells added up to it.
enum class CanvasEdge : std::uint8_t { Columns = 1, Rows = 2 };
struct SizeChange {
    CanvasEdge edge = CanvasEdge::Columns;
    int to = 1;
};

struct CursorCell {
    std::uint16_t row = 1;
    std::uint16_t column = 1;
};

// One cell to write back, in the order given.
struct CellWrite {
    std::uint16_t row;  // or IceSettingRow
    std::uint16_t column;
    Cell cell;
    Cell replaced;  // what the cell holds until then
};

using ReplayedChange = std::variant<CellWrite, RowShift, SizeChange>;

// What a load changes besides cells: the canvas it replaced. Without names
// the design keeps its own (a new design).
struct DesignSwitch {
    std::optional<std::string> fromName, toName;
    Canvas replaced;
};

struct StepReplay {
    std::vector<ReplayedChange> changes;  // applied in order
    CursorCell cursor;                    // where the change was made (undo) or where it left the cursor (redo)
    bool load = false;                    // a load's step: the canvas was swapped, and is all new
    std::optional<std::string> fileName;  // the name of the file the design belongs to, when the load named one
};

struct UndoLimits {
    std::size_t steps = 10000;
    std::size_t cells = std::size_t{1} << 20;  // changed cells kept, 8 bytes each, and the cells of kept canvases
};

class UndoHistory {
public:
    explicit UndoHistory(UndoLimits limits = {}) : limits_(limits) {}

    // A store changed a cell: it joins the open step. The redo steps are dropped.
    void record(const CellChange& change);
    // Rows moved as a block: likewise.
    void recordShift(const RowShift& shift);
    // The canvas's width or height changed: likewise, the sizes alone. A
    // shrink records the cells it drops first, as changes to blanks, so that
    // undo grows the canvas again before it writes them back.
    void recordSize(CanvasEdge edge, int from, int to);
    // A boundary between commands: the open step, if it changed anything, becomes
    // the last step. `cursor` is where the cursor is now, so where the next begins.
    void closeStep(CursorCell cursor);
    // Everything recorded between begin and end is one step (a paste); groups nest.
    void beginGroup(CursorCell cursor);
    void endGroup(CursorCell cursor);

    // Takes back the last step (or does the next undone one again); nullopt when
    // there is none. The open step is closed first. A load's step swaps
    // `canvas` (the design's) with the one it keeps.
    std::optional<StepReplay> undo(CursorCell cursor, Canvas& canvas);
    std::optional<StepReplay> redo(CursorCell cursor, Canvas& canvas);

    // The design as it is now is the one on disk (after a save or a load), also
    // when the step that made it is still open; nothing may join that step after.
    // A save wrote a file, which may be one that a load's step remembers as
    // holding another state: those marks are dropped.
    void markSaved();
    // The open step is a load: the design leaves one file (and its canvas) for
    // another, which a markSaved marks as on disk. It is a step of its own, even
    // when the cells are the same, so that undo gives back the name.
    void beginLoad(DesignSwitch change);
    bool atSavedState() const { return saved_ && *saved_ == applied_ && openCells_ == 0; }
    // Starts again with no steps; the design as it is now counts as saved.
    void forget(CursorCell cursor);

    std::size_t undoSteps() const { return applied_; }
    std::size_t redoSteps() const { return steps_.size() - applied_; }
    std::size_t storedCells() const { return changes_.size(); }
    std::size_t droppedSteps() const { return dropped_; }  // the oldest, gone at a cap
    // What the history holds, counted in cells: changes and the cells of kept canvases.
    std::size_t keptCells() const { return changes_.size() + canvasCells_; }

private:
    struct Step {
        std::uint32_t cells;
        CursorCell before;
        CursorCell after;
        bool load = false;  // with the next of loads_
    };
    // The file before and after a load, each with the saved mark that goes with
    // it while the other one is the design's.
    struct Load {
        std::optional<std::string> fromName, toName;
        Canvas other;  // the canvas that is not the design's now
        std::optional<std::size_t> savedFrom;
        std::optional<std::size_t> savedTo;
    };

    bool stepOpen() const { return openCells_ > 0 || openLoad_.has_value(); }
    void add(const CellChange& entry);
    void swapLoad(Load& load, Canvas& canvas);
    void dropRedoSteps();
    void dropOldestStep();

    UndoLimits limits_;
    std::deque<CellChange> changes_;  // the changes of every step in order, then the open step's
    std::deque<Step> steps_;          // the first `applied_` are done, the rest undone
    std::deque<Load> loads_;          // one for each load step, in order
    std::optional<Load> openLoad_;    // the open step's
    std::size_t appliedLoads_ = 0;    // loads of the done steps
    std::size_t applied_ = 0;
    std::size_t appliedCells_ = 0;  // changes of the done steps, at the front of changes_
    std::size_t openCells_ = 0;     // changes of the open step, right after them
    std::size_t canvasCells_ = 0;   // the cells of the canvases that loads_ keep
    CursorCell openedAt_;           // the cursor when the open step began
    int groupDepth_ = 0;
    std::size_t dropped_ = 0;
    std::optional<std::size_t> saved_ = 0;  // steps done at the last save or load; none once dropped
};

}  // namespace pcs
