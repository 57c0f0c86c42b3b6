#include "commands/undo_keys.h"

#include <algorithm>
#include <optional>

#include "model/editor.h"

namespace pcs {
namespace {

bool actedOnTheDisplay(const CellWrite& cell) {
    return actsWhenPrinted(static_cast<std::uint8_t>(cell.byte)) ||
           actsWhenPrinted(static_cast<std::uint8_t>(cell.replaced));
}

// Only the cells of the step are repainted, unless a byte that acts when printed
// (Ctrl+L clears the display) comes or goes: then the design is shown again whole,
// as a redraw shows it.
void showReplay(Editor& editor, const std::optional<StepReplay>& step) {
    if (!step) return;  // nothing to undo or redo: the key does nothing, as an unbound one
    if (step->fileName) editor.files.CurrentFileName = *step->fileName;  // a save goes where the design came from
    if (std::any_of(step->cells.begin(), step->cells.end(), actedOnTheDisplay)) return redraw(editor);
    for (const CellWrite& cell : step->cells)
        editor.screen.fastPrint(std::string_view(&cell.byte, 1), cell.row, cell.column, TextAttribute);
    showCursor(editor);
}

std::optional<std::uint8_t> extendedCode(std::string_view key) {
    if (key.size() != 2 || key[0] != '\0') return std::nullopt;
    return static_cast<std::uint8_t>(key[1]);
}

}  // namespace

void undoChange(Editor& editor) { showReplay(editor, editor.design.undoStep()); }

void redoChange(Editor& editor) { showReplay(editor, editor.design.redoStep()); }

bool isUndoKey(std::string_view key) {
    std::optional<std::uint8_t> code = extendedCode(key);
    return code == AltZ || code == AltY;
}

bool runUndoKey(Editor& editor, std::string_view key) {
    std::optional<std::uint8_t> code = extendedCode(key);
    if (code == AltZ) undoChange(editor);
    else if (code == AltY) redoChange(editor);
    else return false;
    return true;
}

}  // namespace pcs
