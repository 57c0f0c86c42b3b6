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
static_assert(RulerText.size() == DesignColumns);

// Stores the centred row and repaints it in place; a blank row is left alone, unpainted.
void centreRow(Editor& editor, int row) {
    Design& d = editor.design;
    const std::vector<Cell> cells = d.rowCells(row);
    if (isBlankRow(cells)) return;
    d.setRowCells(row, centredRow(cells, d.blank()));
    repaintRow(editor, row);
}

}  // namespace

void insertLine(Editor& editor) {
    Design& d = editor.design;
    for (int r = DesignRows; r > d.CursorRow; --r) d.setRowCells(r, d.rowCells(r - 1));
    d.setRow(d.CursorRow, "");
    redraw(editor);
}

void deleteLine(Editor& editor) {
    Design& d = editor.design;
    for (int r = d.CursorRow; r < DesignRows; ++r) d.setRowCells(r, d.rowCells(r + 1));
    d.setRow(DesignRows, "");
    redraw(editor);
}

// Display only: the ruler is never stored, so it never reaches a saved design.
void showRuler(Editor& editor) {
    editor.screen.fastPrint(RulerText, editor.design.CursorRow, 1, TextAttribute);
    showCursor(editor);
}

void centreLine(Editor& editor) {
    centreRow(editor, editor.design.CursorRow);
    showCursor(editor);
}

void centreHorizontally(Editor& editor) {
    for (int r = 1; r <= DesignRows; ++r) centreRow(editor, r);
    showCursor(editor);
}

void centreVertically(Editor& editor) {
    Design& d = editor.design;
    std::optional<RowBlock> block = usedRows(d);
    if (!block) return;
    std::vector<std::vector<Cell>> old;
    for (int r = 1; r <= DesignRows; ++r) old.push_back(d.rowCells(r));
    int top = centredBlockTop(*block);
    for (int r = 1; r <= DesignRows; ++r) {
        int source = r - top + block->first;
        bool inBlock = source >= block->first && source <= block->last;
        d.setRowCells(r, inBlock ? std::span<const Cell>(old[source - 1]) : std::span<const Cell>());
    }
    redraw(editor);
}

}  // namespace pcs
