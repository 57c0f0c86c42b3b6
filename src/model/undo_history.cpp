#include "model/undo_history.h"

namespace pcs {

void UndoHistory::record(const CellChange& change) {
    if (openCells_ == 0) dropRedoSteps();
    changes_.push_back(change);
    ++openCells_;
}

void UndoHistory::closeStep(CursorCell cursor) {
    if (groupDepth_ > 0) return;
    if (openCells_ > 0) {
        steps_.push_back({.cells = static_cast<std::uint32_t>(openCells_), .before = openedAt_, .after = cursor});
        ++applied_;
        appliedCells_ += openCells_;
        openCells_ = 0;
        // A step larger than the whole cell budget is still kept, alone.
        while (steps_.size() > limits_.steps || (changes_.size() > limits_.cells && steps_.size() > 1))
            dropOldestStep();
    }
    openedAt_ = cursor;
}

void UndoHistory::beginGroup(CursorCell cursor) {
    if (groupDepth_ == 0) closeStep(cursor);
    ++groupDepth_;
}

void UndoHistory::endGroup(CursorCell cursor) {
    if (groupDepth_ == 0) return;
    if (--groupDepth_ == 0) closeStep(cursor);
}

std::optional<StepReplay> UndoHistory::undo(CursorCell cursor) {
    groupDepth_ = 0;
    closeStep(cursor);
    if (applied_ == 0) return std::nullopt;
    const Step& step = steps_[applied_ - 1];
    StepReplay replay{.cursor = step.before};
    replay.cells.reserve(step.cells);
    // Backwards, so a cell changed twice in the step ends as it was first.
    for (std::size_t i = appliedCells_; i > appliedCells_ - step.cells; --i) {
        const CellChange& change = changes_[i - 1];
        replay.cells.push_back({change.row, change.column, change.before, change.after});
    }
    appliedCells_ -= step.cells;
    --applied_;
    openedAt_ = replay.cursor;
    return replay;
}

std::optional<StepReplay> UndoHistory::redo(CursorCell cursor) {
    groupDepth_ = 0;
    closeStep(cursor);
    if (applied_ == steps_.size()) return std::nullopt;
    const Step& step = steps_[applied_];
    StepReplay replay{.cursor = step.after};
    replay.cells.reserve(step.cells);
    for (std::size_t i = appliedCells_; i < appliedCells_ + step.cells; ++i) {
        const CellChange& change = changes_[i];
        replay.cells.push_back({change.row, change.column, change.after, change.before});
    }
    appliedCells_ += step.cells;
    ++applied_;
    openedAt_ = replay.cursor;
    return replay;
}

void UndoHistory::markSaved() {
    // A load is still the open step here: the saved state is the one once it closes.
    saved_ = applied_ + (openCells_ > 0 ? 1 : 0);
}

void UndoHistory::forget(CursorCell cursor) {
    changes_.clear();
    steps_.clear();
    applied_ = appliedCells_ = openCells_ = 0;
    groupDepth_ = 0;
    dropped_ = 0;
    saved_ = 0;
    openedAt_ = cursor;
}

void UndoHistory::dropRedoSteps() {
    if (redoSteps() == 0) return;
    changes_.resize(appliedCells_);
    steps_.resize(applied_);
    if (saved_ && *saved_ > applied_) saved_.reset();  // the saved state can no longer be reached
}

void UndoHistory::dropOldestStep() {
    const std::uint32_t cells = steps_.front().cells;
    changes_.erase(changes_.begin(), changes_.begin() + cells);
    steps_.pop_front();
    --applied_;
    appliedCells_ -= cells;
    ++dropped_;
    if (saved_ && *saved_ == 0) saved_.reset();
    else if (saved_) --*saved_;
}

}  // namespace pcs
