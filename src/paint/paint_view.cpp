#include "paint/paint_view.h"

#include <optional>
#include <vector>

#include "model/editor.h"

namespace pcs {

PaintView::PaintView(Editor& editor) : editor_(editor), seenChanges_(editor.design.changedRows().count()) {}

void PaintView::show() {
    const ChangedRows& changed = editor_.design.changedRows();
    const std::optional<std::vector<int>> rows = changed.since(seenChanges_);
    seenChanges_ = changed.count();
    if (followCursor(editor_) || !rows) paintView(editor_);
    else
        for (int row : *rows) repaintCells(editor_, row);
    showColourState(editor_);
    showCursor(editor_);
}

}  // namespace pcs
