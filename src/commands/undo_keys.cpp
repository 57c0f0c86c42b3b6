#include "commands/undo_keys.h"

#include <algorithm>
#include <optional>

#include "model/editor.h"

namespace pcs {
namespace {

// The iCE setting changes how every cell looks; a byte that acts when printed
// (Ctrl+L clears the display) changes where the others land.
bool changesMoreThanItsCell(const CellWrite& cell) {
    return cell.row == IceSettingRow || actsWhenPrinted(cell.cell.character) ||
           actsWhenPrinted(cell.replaced.character);
}

// Only the cells of the step are repainted, unless one changes more than its
// cell: then the design is shown again whole, as a redraw shows it.
void showReplay(Editor& editor, const std::optional<StepReplay>& step) {
    if (!step) return;  // nothing to undo or redo: the key does nothing, as an unbound one
    if (step->fileName) editor.files.CurrentFileName = *step->fileName;  // a save goes where the design came from
    if (std::any_of(step->cells.begin(), step->cells.end(), changesMoreThanItsCell)) return redraw(editor);
    for (const CellWrite& write : step->cells) {
        const char character = static_cast<char>(write.cell.character);
        editor.screen.fastPrint(std::string_view(&character, 1), write.row, write.column, write.cell.attribute);
    }
    showCursor(editor);
}

}  // namespace

void undoChange(Editor& editor) { showReplay(editor, editor.design.undoStep()); }

void redoChange(Editor& editor) { showReplay(editor, editor.design.redoStep()); }

}  // namespace pcs
