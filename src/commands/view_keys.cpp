#include "commands/view_keys.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "console/key_names.h"
#include "model/editor.h"

namespace pcs {
namespace {

void moveTo(Editor& editor, int row, int column) {
    Design& d = editor.design;
    d.CursorRow = std::clamp(row, 1, d.rows());
    d.CursorCol = std::clamp(column, 1, d.columns());
    editor.lineDraw.PenDirection = Direction::None;
    showCursor(editor);
}

struct ViewKey {
    std::uint8_t code;
    void (*command)(Editor&);
};

constexpr std::array ViewKeys{
    ViewKey{bufferCode("Ctrl+Up"), viewUp},     ViewKey{bufferCode("Ctrl+Down"), viewDown},
    ViewKey{bufferCode("Ctrl+Left"), viewLeft}, ViewKey{bufferCode("Ctrl+Right"), viewRight},
    ViewKey{bufferCode("Ctrl+PgUp"), firstRow}, ViewKey{bufferCode("Ctrl+PgDn"), lastRow},
};

}  // namespace

void viewUp(Editor& editor) { moveTo(editor, editor.design.CursorRow - editor.view.rows, editor.design.CursorCol); }
void viewDown(Editor& editor) { moveTo(editor, editor.design.CursorRow + editor.view.rows, editor.design.CursorCol); }
void viewLeft(Editor& editor) {
    moveTo(editor, editor.design.CursorRow, editor.design.CursorCol - editor.view.columns);
}
void viewRight(Editor& editor) {
    moveTo(editor, editor.design.CursorRow, editor.design.CursorCol + editor.view.columns);
}
void firstRow(Editor& editor) { moveTo(editor, 1, editor.design.CursorCol); }
void lastRow(Editor& editor) { moveTo(editor, editor.design.rows(), editor.design.CursorCol); }

bool runViewKey(Editor& editor, std::string_view key) {
    if (key.size() != 2 || key[0] != '\0') return false;
    const auto code = static_cast<std::uint8_t>(key[1]);
    for (const ViewKey& viewKey : ViewKeys)
        if (viewKey.code == code) {
            viewKey.command(editor);
            return true;
        }
    return false;
}

}  // namespace pcs
