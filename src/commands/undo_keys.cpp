#include "commands/undo_keys.h"

#include <optional>

#include "model/editor.h"

namespace pcs {
namespace {

// Cell output shows every byte as its glyph: a control byte put back must not act again.
void showReplay(Editor& editor, const std::optional<StepReplay>& step) {
    if (!step) return;  // nothing to undo or redo: the key does nothing, as an unbound one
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
