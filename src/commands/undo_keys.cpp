#include "commands/undo_keys.h"

#include <algorithm>
#include <optional>

#include "model/editor.h"

namespace pcs {
namespace {

// The iCE setting changes how every cell looks; a byte that acted when it was
// typed (Ctrl+L cleared the display) left other cells of the display changed;
// a new size moves the view.
bool changesMoreThanItsCell(const ReplayedChange& change) {
    if (std::holds_alternative<SizeChange>(change)) return true;
    const CellWrite* cell = std::get_if<CellWrite>(&change);
    return cell && (cell->row == IceSettingRow || actsWhenPrinted(cell->cell.character) ||
                    actsWhenPrinted(cell->replaced.character));
}

// Only the cells of the step are repainted (all of a moved row's), unless one
// changes more than its cell: then the design is shown again whole, as a
// redraw shows it.
void showReplay(Editor& editor, const std::optional<StepReplay>& step) {
    if (!step) return;  // nothing to undo or redo: the key does nothing, as an unbound one
    if (step->fileName) editor.files.CurrentFileName = *step->fileName;  // a save goes where the design came from
    if (step->load || std::ranges::any_of(step->changes, changesMoreThanItsCell)) return redraw(editor);
    for (const ReplayedChange& change : step->changes) {
        if (const RowShift* shift = std::get_if<RowShift>(&change)) {
            for (int r = shift->first; r <= shift->last; ++r) repaintCells(editor, r);
            continue;
        }
        const CellWrite& write = std::get<CellWrite>(change);
        const std::optional<ViewCoord> at = editor.view.shown({.row = write.row, .column = write.column});
        if (at) editor.screen.paintCells(at->row, at->column, {&write.cell, 1});
    }
    showCursor(editor);
}

}  // namespace

void undoChange(Editor& editor) { showReplay(editor, editor.design.undoStep()); }

void redoChange(Editor& editor) { showReplay(editor, editor.design.redoStep()); }

}  // namespace pcs
