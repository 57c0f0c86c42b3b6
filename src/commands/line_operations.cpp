#include "commands/line_operations.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "commands/centring_rules.h"
#include "model/editor.h"

namespace pcs {
namespace {

// Each label stands at the column it names; a bar marks columns 5, 15, ..., 75.
constexpr std::string_view RulerText =
    "01--|----10---|----20---|----30---|----40---|----50---|----60---|----70---|---79";
constexpr int FirstLabelPastRuler = 90;  // 79 stands on 80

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

std::string rulerText(int width) {
    std::string ruler(RulerText.substr(0, static_cast<std::size_t>(std::min(width, ScreenColumns))));
    ruler.resize(static_cast<std::size_t>(width), '-');
    for (int column = ScreenColumns + 5; column <= width; column += 10)
        ruler[static_cast<std::size_t>(column - 1)] = '|';
    for (int column = FirstLabelPastRuler; column <= width; column += 10) {
        const std::string label = std::to_string(column);
        const auto at = static_cast<std::size_t>(column - 1);
        const std::size_t room = std::min(label.size(), ruler.size() - at);
        ruler.replace(at, room, label, 0, room);
    }
    return ruler;
}

// Display only: the ruler is never stored, so it never reaches a saved design.
void showRuler(Editor& editor) {
    const DesignView& view = editor.view;
    const std::string ruler = rulerText(editor.design.columns());
    const auto first = static_cast<std::size_t>(view.origin.column - 1);
    std::vector<Cell> cells;
    for (char c : std::string_view(ruler).substr(first, static_cast<std::size_t>(view.columns)))
        cells.push_back({static_cast<std::uint8_t>(c), TextAttribute});
    editor.screen.paintCells(cursorInView(editor).row, 1, cells);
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
