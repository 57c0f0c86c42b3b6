// Which cells of the display (80x25 or larger) a terminal smaller than it shows: a view that
// follows the display's focus, moving as little as it can (or back to the first
// row or column, when that shows the focus too). The last row, while it holds
// the label line, is always shown on the view's last row, and on fewer than 80
// columns each label is cut to the same number of cells, its number kept, the
// row's last cell showing the attribute mark of column 80 once. The
// rest of the view is one block of rows and columns. Pure: no I/O.
#pragma once

#include <optional>

#include "platform/platform.h"
#include "platform/terminal/cursor_moves.h"

namespace pcs {

class ScreenView {
public:
    // The view for a terminal of this size (at least FewestViewRows x
    // FewestViewColumns), from where it was to where the display's focus is;
    // a visible cursor is always in it, even in a window larger than the view.
    void follow(const Display& display, int terminalRows, int terminalColumns);
    // Moves the view a step over a page larger than it that way (the focus of a
    // display whose cursor is hidden), as far as the page goes; says whether the
    // step was the view's.
    bool pan(int rowStep, int columnStep);

    // The display it follows has its cursor hidden: the arrows may move the view.
    bool showsPage() const { return page_; }
    int rows() const { return rows_; }
    int columns() const { return columns_; }
    // The display cell shown at a cell of the view (1-based), if any: none for
    // a blank left over on a fitted label line.
    std::optional<TerminalPosition> displayCell(TerminalPosition viewCell) const;
    // The view's own display: what each of its cells shows, with the cursor where
    // the display's cursor is shown, or hidden when it is out of the view.
    Display project(const Display& display) const;

private:
    struct Span {
        int first = 0;  // the focus, or 0 for none
        int last = 0;
    };
    // The design rows' block: rows of the view above the label line, and the last display row it may reach.
    int blockRows() const { return labelLine_ ? rows_ - 1 : rows_; }
    int lastBlockRow() const { return labelLine_ ? displayRows_ - 1 : displayRows_; }
    std::optional<int> labelColumn(int viewColumn) const;
    std::optional<TerminalPosition> viewCellOf(TerminalPosition displayCell) const;

    int displayRows_ = ScreenRows;
    int displayColumns_ = ScreenColumns;
    int rows_ = ScreenRows;
    int columns_ = ScreenColumns;
    int firstRow_ = 1;  // the display cell at the block's upper left corner
    int firstColumn_ = 1;
    bool labelLine_ = false;
    Span focusRows_;
    Span focusColumns_;
    bool page_ = false;
};

}  // namespace pcs
