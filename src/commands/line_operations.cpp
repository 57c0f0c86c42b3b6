#include "commands/line_operations.h"

#include <string_view>
#include <vector>

#include "commands/centring_rules.h"
#include "model/editor.h"

namespace pcs {
namespace {

// Each label stands at the column it names; a bar marks columns 5, 15, ..., 75.
constexpr std::string_view RulerText =
    "01--|----10---|----20---|----30---|----40---|----50---|----60---|----70---|---79";
static_assert(RulerText.size() == ScreenColumns);

// Stores the centred row and repaints it in place; a blank row is left alone, unpainted.
void centreRow(Editor& editor, int row) {
    Design& d = editor.design;
    const std::vector<Cell> cells(d.rowCells(row).begin(), d.rowCells(row).end());
    if (isBlankRow(cells)) return;
    d.setRowCells(row, centredRow(cells, d.blank()));
    repaintRow(editor, row);
}

}  // namespace

// The last row falls off: it is turned round to the cursor's row, which is then blanked.
void insertLine(Editor& editor) {
    Design& d = editor.design;
    d.shiftRows(d.CursorRow, d.rows(), 1);
    d.setRow(d.CursorRow, "");
    redraw(editor);
}

void deleteLine(Editor& editor) {
    Design& d = editor.design;
    d.shiftRows(d.CursorRow, d.rows(), -1);
    d.setRow(d.rows(), "");
    redraw(editor);
}

// Display only: the ruler is never stored, so it never reaches a saved design.
void showRuler(Editor& editor) {
    editor.screen.fastPrint(RulerText, cursorInView(editor).row, 1, TextAttribute);
    showCursor(editor);
}

void centreLine(Editor& editor) {
    centreRow(editor, editor.design.CursorRow);
    showCursor(editor);
}

void centreHorizontally(Editor& editor) {
    for (int r = 1; r <= editor.design.rows(); ++r) centreRow(editor, r);
    showCursor(editor);
}

// The used rows move as one turn of all the rows (the rows around them are
// blank, so nothing else shows a change), then every row around them is
// blanked in the current attribute.
void centreVertically(Editor& editor) {
    Design& d = editor.design;
    std::optional<RowBlock> block = usedRows(d);
    if (!block) return;
    const int top = centredBlockTop(*block, d.rows());
    d.shiftRows(1, d.rows(), top - block->first);
    const int bottom = top + block->last - block->first;
    for (int r = 1; r <= d.rows(); ++r)
        if (r < top || r > bottom) d.setRowCells(r, {});
    redraw(editor);
}

}  // namespace pcs
