#include "model/undo_history.h"

#include <utility>

namespace pcs {
namespace {

// A mark counts steps done; when the oldest step goes, every mark counts one less.
void shiftDown(std::optional<std::size_t>& mark) {
    if (mark && *mark == 0) mark.reset();
    else if (mark) --*mark;
}

}  // namespace

void UndoHistory::record(const CellChange& change) {
    if (!stepOpen()) dropRedoSteps();
    changes_.push_back(change);
    ++openCells_;
}

void UndoHistory::closeStep(CursorCell cursor) {
    if (groupDepth_ > 0) return;
    if (stepOpen()) {
        steps_.push_back({.cells = static_cast<std::uint32_t>(openCells_),
                          .before = openedAt_,
                          .after = cursor,
                          .load = openLoad_.has_value()});
        if (openLoad_) {
            loads_.push_back(std::move(*openLoad_));
            openLoad_.reset();
            ++appliedLoads_;
        }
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
    if (step.load) {
        Load& load = loads_[--appliedLoads_];
        load.savedTo = std::exchange(saved_, load.savedFrom);
        replay.load = true;
        replay.fileName = load.files.fromName;
        replay.art = load.files.fromArt;
    }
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
    if (step.load) {
        Load& load = loads_[appliedLoads_++];
        load.savedFrom = std::exchange(saved_, load.savedTo);
        replay.load = true;
        replay.fileName = load.files.toName;
        replay.art = load.files.toArt;
    }
    openedAt_ = replay.cursor;
    return replay;
}

void UndoHistory::markSaved() {
    // A load is still the open step here: the saved state is the one once it closes.
    saved_ = applied_ + (stepOpen() ? 1 : 0);
    if (openLoad_) return;  // a load wrote nothing
    for (Load& load : loads_) load.savedFrom = load.savedTo = std::nullopt;
}

void UndoHistory::beginLoad(DesignSwitch change) {
    if (!change.fromName && !change.toName && change.fromArt == change.toArt) return;  // nothing to take back
    if (!stepOpen()) dropRedoSteps();
    openLoad_ = Load{.files = std::move(change), .savedFrom = saved_, .savedTo = std::nullopt};
}

void UndoHistory::forget(CursorCell cursor) {
    changes_.clear();
    steps_.clear();
    loads_.clear();
    openLoad_.reset();
    applied_ = appliedCells_ = openCells_ = appliedLoads_ = 0;
    groupDepth_ = 0;
    dropped_ = 0;
    saved_ = 0;
    openedAt_ = cursor;
}

void UndoHistory::dropRedoSteps() {
    if (redoSteps() == 0) return;
    changes_.resize(appliedCells_);
    steps_.resize(applied_);
    loads_.resize(appliedLoads_);
    if (saved_ && *saved_ > applied_) saved_.reset();  // the saved state can no longer be reached
}

void UndoHistory::dropOldestStep() {
    const Step oldest = steps_.front();
    changes_.erase(changes_.begin(), changes_.begin() + oldest.cells);
    steps_.pop_front();
    --applied_;
    appliedCells_ -= oldest.cells;
    if (oldest.load) {
        loads_.pop_front();
        --appliedLoads_;
    }
    ++dropped_;
    shiftDown(saved_);
    for (Load& load : loads_) {
        shiftDown(load.savedFrom);
        shiftDown(load.savedTo);
    }
}

}  // namespace pcs
