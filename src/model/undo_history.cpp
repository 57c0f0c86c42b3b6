#include "model/undo_history.h"

#include <utility>

namespace pcs {
namespace {

// A row shift takes the room of one cell change: the row no cell has, its
// first row in the column, its last row and its step in the two cells.
constexpr std::uint16_t ShiftMark = 0xFFFF;
// A size change likewise: the edge in the column, the sizes before and after in the cells.
constexpr std::uint16_t SizeMark = 0xFFFE;

Cell packed(int value) {
    const auto bits = static_cast<std::uint16_t>(value);
    return {.character = static_cast<std::uint8_t>(bits & 0xFF), .attribute = static_cast<std::uint8_t>(bits >> 8)};
}

int unpacked(Cell cell) { return static_cast<std::int16_t>(cell.character | (cell.attribute << 8)); }

CellChange shiftEntry(const RowShift& shift) {
    return {.row = ShiftMark,
            .column = static_cast<std::uint16_t>(shift.first),
            .before = packed(shift.last),
            .after = packed(shift.by)};
}

// The entry taken back (undo) or done again (redo).
ReplayedChange replayed(const CellChange& entry, bool undo) {
    if (entry.row == ShiftMark) {
        const int by = unpacked(entry.after);
        return RowShift{.first = entry.column, .last = unpacked(entry.before), .by = undo ? -by : by};
    }
    if (entry.row == SizeMark)
        return SizeChange{.edge = static_cast<CanvasEdge>(entry.column),
                          .to = unpacked(undo ? entry.before : entry.after)};
    if (undo) return CellWrite{entry.row, entry.column, entry.before, entry.after};
    return CellWrite{entry.row, entry.column, entry.after, entry.before};
}

// A mark counts steps done; when the oldest step goes, every mark counts one less.
void shiftDown(std::optional<std::size_t>& mark) {
    if (mark && *mark == 0) mark.reset();
    else if (mark) --*mark;
}

}  // namespace

void UndoHistory::add(const CellChange& entry) {
    if (openLoad_) closeStep(openedAt_);  // what follows a load is a step of its own
    if (!stepOpen()) dropRedoSteps();
    changes_.push_back(entry);
    ++openCells_;
}

void UndoHistory::record(const CellChange& change) { add(change); }

void UndoHistory::recordShift(const RowShift& shift) {
    if (shift.by != 0) add(shiftEntry(shift));
}

void UndoHistory::recordSize(CanvasEdge edge, int from, int to) {
    if (from != to)
        add({.row = SizeMark, .column = static_cast<std::uint16_t>(edge), .before = packed(from), .after = packed(to)});
}

void UndoHistory::closeStep(CursorCell cursor) {
    if (groupDepth_ > 0) return;
    if (stepOpen()) {
        steps_.push_back({.cells = static_cast<std::uint32_t>(openCells_),
                          .before = openedAt_,
                          .after = cursor,
                          .load = openLoad_.has_value()});
        if (openLoad_) {
            canvasCells_ += openLoad_->other.art.cells.size();
            loads_.push_back(std::move(*openLoad_));
            openLoad_.reset();
            ++appliedLoads_;
        }
        ++applied_;
        appliedCells_ += openCells_;
        openCells_ = 0;
        // A step larger than the whole cell budget is still kept, alone.
        while (steps_.size() > limits_.steps || (keptCells() > limits_.cells && steps_.size() > 1)) dropOldestStep();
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

std::optional<StepReplay> UndoHistory::undo(CursorCell cursor, Canvas& canvas) {
    groupDepth_ = 0;
    closeStep(cursor);
    if (applied_ == 0) return std::nullopt;
    const Step& step = steps_[applied_ - 1];
    StepReplay replay{.cursor = step.before};
    replay.changes.reserve(step.cells);
    // Backwards, so a cell changed twice in the step ends as it was first.
    for (std::size_t i = appliedCells_; i > appliedCells_ - step.cells; --i)
        replay.changes.push_back(replayed(changes_[i - 1], true));
    appliedCells_ -= step.cells;
    --applied_;
    if (step.load) {
        Load& load = loads_[--appliedLoads_];
        load.savedTo = std::exchange(saved_, load.savedFrom);
        swapLoad(load, canvas);
        replay.load = true;
        replay.fileName = load.fromName;
    }
    openedAt_ = replay.cursor;
    return replay;
}

std::optional<StepReplay> UndoHistory::redo(CursorCell cursor, Canvas& canvas) {
    groupDepth_ = 0;
    closeStep(cursor);
    if (applied_ == steps_.size()) return std::nullopt;
    const Step& step = steps_[applied_];
    StepReplay replay{.cursor = step.after};
    replay.changes.reserve(step.cells);
    for (std::size_t i = appliedCells_; i < appliedCells_ + step.cells; ++i)
        replay.changes.push_back(replayed(changes_[i], false));
    appliedCells_ += step.cells;
    ++applied_;
    if (step.load) {
        Load& load = loads_[appliedLoads_++];
        load.savedFrom = std::exchange(saved_, load.savedTo);
        swapLoad(load, canvas);
        replay.load = true;
        replay.fileName = load.toName;
    }
    openedAt_ = replay.cursor;
    return replay;
}

void UndoHistory::swapLoad(Load& load, Canvas& canvas) {
    canvasCells_ -= load.other.art.cells.size();
    std::swap(load.other, canvas);
    canvasCells_ += load.other.art.cells.size();
}

void UndoHistory::markSaved() {
    // A load is still the open step here: the saved state is the one once it closes.
    saved_ = applied_ + (stepOpen() ? 1 : 0);
    if (openLoad_) return;  // a load wrote nothing
    for (Load& load : loads_) load.savedFrom = load.savedTo = std::nullopt;
}

void UndoHistory::beginLoad(DesignSwitch change) {
    if (openCells_ > 0) closeStep(openedAt_);  // a load begins its own step
    if (!stepOpen()) dropRedoSteps();
    openLoad_ = Load{.fromName = std::move(change.fromName),
                     .toName = std::move(change.toName),
                     .other = std::move(change.replaced),
                     .savedFrom = saved_,
                     .savedTo = std::nullopt};
}

void UndoHistory::forget(CursorCell cursor) {
    changes_.clear();
    steps_.clear();
    loads_.clear();
    openLoad_.reset();
    applied_ = appliedCells_ = openCells_ = appliedLoads_ = canvasCells_ = 0;
    groupDepth_ = 0;
    dropped_ = 0;
    saved_ = 0;
    openedAt_ = cursor;
}

void UndoHistory::dropRedoSteps() {
    if (redoSteps() == 0) return;
    changes_.resize(appliedCells_);
    steps_.resize(applied_);
    for (std::size_t load = appliedLoads_; load < loads_.size(); ++load)
        canvasCells_ -= loads_[load].other.art.cells.size();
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
        canvasCells_ -= loads_.front().other.art.cells.size();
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
