/*
 * Moves the cursor by the part of the view in sight, or to the first or last row. The commands
 * work out a target that may lie off the canvas and leave it to moveTo to bring it back inside. A
 * key string is looked up in one table, either for the command alone or to run it at once.
 */
#include "commands/view_keys.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "console/key_names.h"
#include "model/editor.h"

namespace pcs {
namespace {

// Both coordinates are clamped before showCursor, so callers may pass any sum: on 24 rows, row 20
// plus 24 gives 44 and stops at 24. Dropping the pen's direction keeps the next stroke from making
// a corner with a line that ended elsewhere.
void moveTo(Editor& editor, int row, int column) {
    Design& d = editor.design;
    d.CursorRow = std::clamp(row, 1, d.rows());
    d.CursorCol = std::clamp(column, 1, d.columns());
    editor.lineDraw.PenDirection = Direction::None;
    showCursor(editor);
}

// A stand-in serves where a terminal takes the key for itself (doc/terminals.md):
// xfce4-terminal with two tabs switches tabs on Ctrl+PgUp and Ctrl+PgDn.
struct ViewKey {
    std::uint8_t code;
    std::uint8_t standIn;  // 0: none needed
    void (*command)(Editor&);
};

constexpr std::array ViewKeys{
    ViewKey{bufferCode("Ctrl+Up"), 0, viewUp},
    ViewKey{bufferCode("Ctrl+Down"), 0, viewDown},
    ViewKey{bufferCode("Ctrl+Left"), 0, viewLeft},
    ViewKey{bufferCode("Ctrl+Right"), 0, viewRight},
    ViewKey{bufferCode("Ctrl+PgUp"), bufferCode("Alt+PgUp"), firstRow},
    ViewKey{bufferCode("Ctrl+PgDn"), bufferCode("Alt+PgDn"), lastRow},
};

}  // namespace

// By what the terminal shows of the view, so that no row or column passes unseen.
void viewUp(Editor& editor) {
    // With 10 rows in sight, row 25 goes to row 15, while row 7 gives -3 and stops at row 1.
    moveTo(editor, editor.design.CursorRow - editor.screen.viewRowsInSight(), editor.design.CursorCol);
}
void viewDown(Editor& editor) {
    moveTo(editor, editor.design.CursorRow + editor.screen.viewRowsInSight(), editor.design.CursorCol);
}
void viewLeft(Editor& editor) {
    moveTo(editor, editor.design.CursorRow, editor.design.CursorCol - editor.screen.viewColumnsInSight());
}
void viewRight(Editor& editor) {
    moveTo(editor, editor.design.CursorRow, editor.design.CursorCol + editor.screen.viewColumnsInSight());
}
void firstRow(Editor& editor) { moveTo(editor, 1, editor.design.CursorCol); }
void lastRow(Editor& editor) { moveTo(editor, editor.design.rows(), editor.design.CursorCol); }

ViewCommand viewKeyCommand(std::string_view key) {
    // These keys are two bytes, a zero and the code; testing the size first makes both reads
    // valid.
    if (key.size() != 2 || key[0] != '\0') return nullptr;
    // Through uint8_t, because a plain char may be signed and a code above 127 would then match no
    // entry.
    const auto code = static_cast<std::uint8_t>(key[1]);
    for (const ViewKey& viewKey : ViewKeys)
        if (viewKey.code == code || (viewKey.standIn != 0 && viewKey.standIn == code)) return viewKey.command;
    return nullptr;
}

// The result lets a caller go on to treat the key itself; line draw ignores it, as it drops other
// keys anyway.
bool runViewKey(Editor& editor, std::string_view key) {
    const ViewCommand command = viewKeyCommand(key);
    if (command != nullptr) command(editor);
    return command != nullptr;
}

}  // namespace pcs
