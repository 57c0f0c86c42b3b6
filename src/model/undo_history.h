// The undo history of the design: each step is the list of cells one command
// changed (row, column, cell before, cell after: character and attribute) and the
// cursor before and after it, never a copy of the design. The design feeds it
// from its one store; the boundaries between commands close a step. A load's
// step also takes the design from one file to another: the names, the art file
// each was read from and the saved marks of both go with it. Knows nothing of
// the editor.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "formats/art.h"
#include "platform/platform.h"

namespace pcs {

// Row 0 is no cell but the design's iCE setting, 0 or 1 in the attribute, so
// that turning it on or off is a change like any other and costs no more room.
inline constexpr std::uint8_t IceSettingRow = 0;

struct CellChange {
    std::uint8_t row = 1;     // 1-24, or IceSettingRow
    std::uint8_t column = 1;  // 1-80
    Cell before;
    Cell after;
};

struct CursorCell {
    std::uint8_t row = 1;
    std::uint8_t column = 1;
};

// One cell to write back, in the order given.
struct CellWrite {
    std::uint8_t row;  // 1-24, or IceSettingRow
    std::uint8_t column;
    Cell cell;
    Cell replaced;  // what the cell holds until then
};

// The art file a design was read from, as read; never changed, so shared.
using LoadedArt = std::shared_ptr<const Art>;

// What a load changes besides cells. Without names the design keeps its own (a
// new design).
struct DesignSwitch {
    std::optional<std::string> fromName, toName;
    LoadedArt fromArt, toArt;
};

struct StepReplay {
    std::vector<CellWrite> cells;
    CursorCell cursor;                    // where the change was made (undo) or where it left the cursor (redo)
    bool load = false;                    // a load's step: the two below are the design's now
    std::optional<std::string> fileName;  // the name of the file the design belongs to, when the load named one
    LoadedArt art;
};

struct UndoLimits {
    std::size_t steps = 10000;
    std::size_t cells = std::size_t{1} << 20;  // changed cells kept, 6 bytes each
};

class UndoHistory {
public:
    explicit UndoHistory(UndoLimits limits = {}) : limits_(limits) {}

    // A store changed a cell: it joins the open step. The redo steps are dropped.
    void record(const CellChange& change);
    // A boundary between commands: the open step, if it changed anything, becomes
    // the last step. `cursor` is where the cursor is now, so where the next begins.
    void closeStep(CursorCell cursor);
    // Everything recorded between begin and end is one step (a paste); groups nest.
    void beginGroup(CursorCell cursor);
    void endGroup(CursorCell cursor);

    // Takes back the last step (or does the next undone one again); nullopt when
    // there is none. The open step is closed first.
    std::optional<StepReplay> undo(CursorCell cursor);
    std::optional<StepReplay> redo(CursorCell cursor);

    // The design as it is now is the one on disk (after a save or a load), also
    // when the step that made it is still open; nothing may join that step after.
    // A save wrote a file, which may be one that a load's step remembers as
    // holding another state: those marks are dropped.
    void markSaved();
    // The open step is a load: the design leaves one file for another (which
    // a markSaved marks as on disk, once the cells are recorded). It is a step
    // even when no cell changes, so that undo gives back the name and the art;
    // a switch without names between the same art is none.
    void beginLoad(DesignSwitch change);
    bool atSavedState() const { return saved_ && *saved_ == applied_ && openCells_ == 0; }
    // Starts again with no steps; the design as it is now counts as saved.
    void forget(CursorCell cursor);

    std::size_t undoSteps() const { return applied_; }
    std::size_t redoSteps() const { return steps_.size() - applied_; }
    std::size_t storedCells() const { return changes_.size(); }
    std::size_t droppedSteps() const { return dropped_; }  // the oldest, gone at a cap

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
        DesignSwitch files;
        std::optional<std::size_t> savedFrom;
        std::optional<std::size_t> savedTo;
    };

    bool stepOpen() const { return openCells_ > 0 || openLoad_.has_value(); }
    void dropRedoSteps();
    void dropOldestStep();

    UndoLimits limits_;
    std::deque<CellChange> changes_;  // the cells of every step in order, then the open step's
    std::deque<Step> steps_;          // the first `applied_` are done, the rest undone
    std::deque<Load> loads_;          // one for each load step, in order
    std::optional<Load> openLoad_;    // the open step's
    std::size_t appliedLoads_ = 0;    // loads of the done steps
    std::size_t applied_ = 0;
    std::size_t appliedCells_ = 0;  // cells of the done steps, at the front of changes_
    std::size_t openCells_ = 0;     // cells of the open step, right after them
    CursorCell openedAt_;           // the cursor when the open step began
    int groupDepth_ = 0;
    std::size_t dropped_ = 0;
    std::optional<std::size_t> saved_ = 0;  // steps done at the last save or load; none once dropped
};

}  // namespace pcs
