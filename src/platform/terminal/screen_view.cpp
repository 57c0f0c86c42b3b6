#include "platform/terminal/screen_view.h"

#include <algorithm>
#include <tuple>
#include <utility>

namespace pcs {
namespace {

constexpr int LabelCount = 10;
constexpr int LabelGroup = ScreenColumns / LabelCount;  // a label's cells on the display: number, text, blank

// The first cell of `shown` in a run of `length`: in sight of the focus, moved as
// little as it can from `start`, but all the way back to the first cell when that
// brings the focus in sight too, so what lies before it (the text just typed left
// of the cursor) comes with it. A focus larger than the view keeps the view on it.
int followedStart(int start, int first, int last, int shown, int length) {
    int latest = length - shown + 1;
    if (first >= 1) {
        last = std::min(std::max(first, last), length);
        first = std::min(first, length);
        int low = std::min(first, last - shown + 1), high = std::max(first, last - shown + 1);
        int moved = std::clamp(start, low, high);
        if (moved != start && last <= shown) moved = 1;
        start = moved;
    }
    return std::clamp(start, 1, latest);
}

}  // namespace

void ScreenView::follow(const Display& display, int terminalRows, int terminalColumns) {
    displayRows_ = display.rows();
    displayColumns_ = display.columns();
    rows_ = std::min(terminalRows, displayRows_);
    columns_ = std::min(terminalColumns, displayColumns_);
    labelLine_ = display.labelLineInUse;
    focusRows_ = {display.focusTop, display.focusBottom};
    focusColumns_ = {display.focusLeft, display.focusRight};
    const bool choice = display.choiceTop != 0;
    page_ = !display.cursorVisible && !choice;
    firstRow_ = followedStart(firstRow_, focusRows_.first, focusRows_.last, blockRows(), lastBlockRow());
    firstColumn_ = followedStart(firstColumn_, focusColumns_.first, focusColumns_.last, columns_, displayColumns_);
    if (choice) {
        // As much of the choice as fits, from its first cell: the rest is what it goes with.
        auto upTo = [](int first, int last, int shown) { return std::min(last, first + shown - 1); };
        firstRow_ = followedStart(firstRow_, display.choiceTop,
                                  upTo(display.choiceTop, display.choiceBottom, blockRows()), blockRows(),
                                  lastBlockRow());
        firstColumn_ = followedStart(firstColumn_, display.choiceLeft,
                                     upTo(display.choiceLeft, display.choiceRight, columns_), columns_,
                                     displayColumns_);
    }
    if (!display.cursorVisible) return;
    if (!labelLine_ || display.cursorRow < displayRows_)
        firstRow_ = followedStart(firstRow_, display.cursorRow, display.cursorRow, blockRows(), lastBlockRow());
    firstColumn_ = followedStart(firstColumn_, display.cursorCol, display.cursorCol, columns_, displayColumns_);
}

bool ScreenView::pan(int rowStep, int columnStep) {
    if (!page_) return false;
    // A step along a page larger than the view is the view's, at its edge too.
    auto step = [](int& start, int by, Span focus, int shown, int length) {
        if (by == 0 || focus.first < 1 || focus.last - focus.first + 1 <= shown) return false;
        start = followedStart(start + by, focus.first, focus.last, shown, length);
        return true;
    };
    bool rows = step(firstRow_, rowStep, focusRows_, blockRows(), lastBlockRow());
    bool columns = step(firstColumn_, columnStep, focusColumns_, columns_, displayColumns_);
    return rows || columns;
}

// On 80 columns or more the label line shows as it is. On fewer each label gets the same share of the row: its number
// and as much of its text as fits, then a blank where there is room for one. The
// last cell is column 80's, the attribute mark, even where it takes the last
// label's last cell; the cells left over before it are blank (nullopt).
std::optional<int> ScreenView::labelColumn(int viewColumn) const {
    if (columns_ >= ScreenColumns) return viewColumn;
    if (viewColumn == columns_) return ScreenColumns;
    int share = columns_ / LabelCount;
    int key = (viewColumn - 1) / share;
    if (key >= LabelCount) return std::nullopt;
    int offset = viewColumn - 1 - key * share;
    bool blank = share > 4 && offset == share - 1;
    if (blank && key == LabelCount - 1) return std::nullopt;  // column 80 shows only once, at the end
    return key * LabelGroup + (blank ? LabelGroup : offset + 1);
}

std::optional<TerminalPosition> ScreenView::displayCell(TerminalPosition viewCell) const {
    if (viewCell.row < 1 || viewCell.row > rows_ || viewCell.col < 1 || viewCell.col > columns_) return std::nullopt;
    if (labelLine_ && viewCell.row == rows_) {
        std::optional<int> column = labelColumn(viewCell.col);
        if (!column) return std::nullopt;
        return TerminalPosition{displayRows_, *column};
    }
    return TerminalPosition{firstRow_ + viewCell.row - 1, firstColumn_ + viewCell.col - 1};
}

std::optional<TerminalPosition> ScreenView::viewCellOf(TerminalPosition displayCell) const {
    if (labelLine_ && displayCell.row == displayRows_) {
        if (columns_ < ScreenColumns) return std::nullopt;  // a fitted label line has no place for a cursor
        return TerminalPosition{rows_, displayCell.col};
    }
    TerminalPosition cell{displayCell.row - firstRow_ + 1, displayCell.col - firstColumn_ + 1};
    if (cell.row < 1 || cell.row > blockRows() || cell.col < 1 || cell.col > columns_) return std::nullopt;
    return cell;
}

Display ScreenView::project(const Display& display) const {
    Display view;
    view.cells = Display::blankCells(rows_, columns_);
    for (int row = 1; row <= rows_; ++row)
        for (int col = 1; col <= columns_; ++col) {
            std::optional<TerminalPosition> shown = displayCell({row, col});
            view.at(row, col) = shown ? display.at(shown->row, shown->col) : Cell{};
        }
    std::optional<TerminalPosition> cursor = viewCellOf({display.cursorRow, display.cursorCol});
    view.cursorVisible = display.cursorVisible && cursor.has_value();
    if (cursor) std::tie(view.cursorRow, view.cursorCol) = std::pair(cursor->row, cursor->col);
    view.cursorStart = display.cursorStart;
    view.cursorStop = display.cursorStop;
    view.iceColours = display.iceColours;
    view.besideLabels = display.besideLabels;
    view.typingAttribute = display.typingAttribute;  // it goes with the cursor, wherever the view puts that
    return view;
}

}  // namespace pcs
