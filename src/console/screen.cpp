/*
 * Keeps the picture of the display as cells and changes it for text, labels, windows and the view,
 * until present hands it to the platform. Positions come in two kinds: page cells, on a fixed-size
 * page centred in the text view, and display cells; onDisplay turns the first into the second. For
 * each page cell pageCells_ records whether the page or the view wrote it, which lets
 * paintBehindPage refresh the view without spoiling a page on top. fitDisplay changes the size and
 * carries the page over, and whatever writes the label row repaints the mark and the text that
 * share it.
 */
#include "console/screen.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/beside_labels.h"
#include "platform/control_chars.h"

namespace pcs {
namespace {

constexpr int TabWidth = 8;
constexpr int LabelWidth = 8;  // key number, label cells, one blank

// Cells of the label of key 1-10: six for F1-F9, five for F10 (its number has two digits).
constexpr int labelCells(int key) { return key == 10 ? 5 : 6; }

// The bytes printText acts on; every other byte shows its glyph.
constexpr std::array<char, 10> ActingBytes = {
    ControlChar::Bell,        ControlChar::Tab,         ControlChar::LineFeed,
    ControlChar::HomeCursor,  ControlChar::ClearScreen, ControlChar::CarriageReturn,
    ControlChar::CursorRight, ControlChar::CursorLeft,  ControlChar::CursorUp,
    ControlChar::CursorDown,
};

}  // namespace

std::uint8_t colorAttribute(int foreground, int background) {
    // Foreground 14 on background 1 gives 16 + 14 = 30, or 1Eh. Foreground bit 16 moves to bit
    // 128, which backgrounds 8-15 set too.
    return static_cast<std::uint8_t>(((background & 15) * 16) | ((foreground & 16) * 8) | (foreground & 15));
}

Screen::Area Screen::pageArea() const {
    // Centres the page: on a display 100 columns wide left is 10, so page column 1 is display
    // column 11.
    return {.top = (viewRows() - TextRows) / 2,
            .left = (displayColumns() - ScreenColumns) / 2,
            .rows = TextRows,
            .columns = ScreenColumns};
}

Screen::Area Screen::viewArea() const { return {.top = 0, .left = 0, .rows = viewRows(), .columns = displayColumns()}; }

std::pair<int, int> Screen::onDisplay(const Area& area, int row, int column) const {
    if (row > area.rows) return {displayRows(), column};  // the label line, its cells at columns 1-80
    // The offsets count the cells before the area while rows and columns count from 1, so the sum
    // is again a position from 1.
    return {area.top + row, area.left + column};
}

Cell* Screen::pageCellAt(int row, int column) {
    if (row < 1 || row > ScreenRows || column < 1 || column > ScreenColumns) return nullptr;
    auto [displayRow, displayColumn] = onDisplay(pageArea(), row, column);
    // Points into the display's cells, so it must not be kept across fitDisplay, which replaces
    // them.
    return &display_.at(displayRow, displayColumn);
}

Screen::PageCell* Screen::pageCellKind(int displayRow, int displayColumn) {
    const Area page = pageArea();
    const int row = displayRow - page.top, column = displayColumn - page.left;
    // Null stands for the label row and for cells beside the page, which have no record of who
    // wrote them.
    if (row < 1 || row > TextRows || column < 1 || column > ScreenColumns) return nullptr;
    return &pageCells_[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column - 1)];
}

std::optional<std::pair<int, int>> Screen::pageCell(int displayRow, int displayColumn) const {
    // Tested first because the label line is not shifted by the centring: its columns are the same
    // on the page and on the display.
    if (displayRow == displayRows()) {
        if (displayColumn < 1 || displayColumn > ScreenColumns) return std::nullopt;
        return std::pair(LabelRow, displayColumn);
    }
    const Area page = pageArea();
    const int row = displayRow - page.top, column = displayColumn - page.left;
    if (row < 1 || row > TextRows || column < 1 || column > ScreenColumns) return std::nullopt;
    return std::pair(row, column);
}

void Screen::setCursor(const CursorPlacement& placement) {
    display_.typingAttribute.reset();
    // A new row or column puts the cursor back on the page; changing only its visibility or shape
    // leaves it where it is.
    if (placement.row || placement.column) cursorOnView_ = false;
    if (placement.row) row_ = *placement.row;
    if (placement.column) column_ = *placement.column;
    if (placement.visible) display_.cursorVisible = *placement.visible;
    if (placement.start) display_.cursorStart = *placement.start;
    if (placement.stop) display_.cursorStop = *placement.stop;
    syncDisplayCursor();
}

void Screen::setViewCursor(const CursorPlacement& placement) {
    // With a page in front, the view may not move the cursor.
    if (behindPage_) return;
    setCursor(placement);
    // Must follow setCursor, which clears the flag when given a position. The second sync then
    // places the cursor with the flag set.
    cursorOnView_ = true;
    syncDisplayCursor();
}

void Screen::syncDisplayCursor() {
    const Area area = cursorArea();
    // A pending wrap shows on the area's last column.
    std::tie(display_.cursorRow, display_.cursorCol) = onDisplay(area, row_, std::min(column_, area.columns));
}

bool actsWhenPrinted(std::uint8_t byte) {
    return std::ranges::find(ActingBytes, static_cast<char>(byte)) != ActingBytes.end();
}

void Screen::printText(std::string_view text, std::uint8_t attribute) {
    display_.typingAttribute.reset();
    if (!cursorOnView_) viewShown_ = false;
    for (char c : text) {
        // Fetched anew for each byte, since a clear-screen byte takes the cursor off the view in
        // the middle of a text.
        const Area area = cursorArea();
        auto byte = static_cast<std::uint8_t>(c);
        switch (byte) {
        case ControlChar::Bell: bell(); break;
        case ControlChar::Tab:
            // Writes at least one blank and stops at columns 9, 17 and so on: from column 1 it
            // writes eight, and from column 9 eight more.
            do showByte(' ', attribute);
            while ((column_ - 1) % TabWidth != 0);
            break;
        case ControlChar::LineFeed:
        case ControlChar::CarriageReturn: newLine(); break;
        case ControlChar::HomeCursor: row_ = 1, column_ = 1; break;
        case ControlChar::ClearScreen: clearScreen(); break;
        case ControlChar::CursorRight:
            // Past the last column it goes to the next row, and on the last cell it stays; it does
            // not scroll.
            if (column_ < area.columns) ++column_;
            else if (row_ < area.rows) ++row_, column_ = 1;
            break;
        case ControlChar::CursorLeft:
            // The column can be one past the edge while a wrap is pending: from 81 on an 80-column
            // area the step lands on 80.
            if (column_ > 1) column_ = std::min(column_ - 1, area.columns);
            else if (row_ > 1) --row_, column_ = area.columns;
            break;
        case ControlChar::CursorUp: row_ = std::max(row_ - 1, 1); break;
        case ControlChar::CursorDown: row_ = std::min(row_ + 1, area.rows); break;
        default: showByte(byte, attribute);
        }
    }
    syncDisplayCursor();
}

void Screen::printLine(std::string_view text) {
    printText(text);
    // A text that fills the row exactly leaves its wrap pending, and this newLine uses it up, so
    // no empty row follows.
    newLine();
    syncDisplayCursor();
}

void Screen::showByte(std::uint8_t byte, std::uint8_t attribute) {
    const Area area = cursorArea();
    // The wrap waits for the next byte, so filling the last cell of the last row does not scroll
    // by itself.
    if (column_ > area.columns) newLine();
    auto [row, column] = onDisplay(area, row_, column_);
    display_.at(row, column) = {byte, attribute};
    // Records the writer, so a later view repaint behind a page knows whether it may replace this
    // cell.
    if (PageCell* kind = pageCellKind(row, column)) *kind = cursorOnView_ ? PageCell::View : PageCell::Own;
    ++column_;
}

void Screen::newLine() {
    column_ = 1;
    const Area area = cursorArea();
    if (row_ >= area.rows) {
        scrollTextView();
        row_ = area.rows;
    } else {
        ++row_;
    }
}

// The cursor's area moves up a row, its last row blank.
void Screen::scrollTextView() {
    const Area area = cursorArea();
    auto first = static_cast<std::ptrdiff_t>(area.left), last = first + area.columns;
    // Goes from the top down, so each row is copied up before it is overwritten itself. Cells left
    // and right of the area stay.
    for (int r = area.top; r < area.top + area.rows; ++r) {
        auto& row = display_.cells[static_cast<std::size_t>(r)];
        if (r + 1 < area.top + area.rows)
            std::copy(display_.cells[static_cast<std::size_t>(r + 1)].begin() + first,
                      display_.cells[static_cast<std::size_t>(r + 1)].begin() + last, row.begin() + first);
        else std::fill(row.begin() + first, row.begin() + last, Cell{' ', TextAttribute});
    }
    // The records belong to page rows and move only when the page itself scrolls.
    if (cursorOnView_) return;
    std::shift_left(pageCells_.begin(), pageCells_.end(), 1);
    // The shift leaves the last row's records unspecified, so they are set afresh.
    pageCells_.back().fill(PageCell::Own);
}

void Screen::blankTextView() {
    // Stops before the label row, which clearScreen repaints separately.
    for (int r = 0; r < viewRows(); ++r)
        std::ranges::fill(display_.cells[static_cast<std::size_t>(r)], Cell{' ', TextAttribute});
}

void Screen::clearScreen() {
    display_.typingAttribute.reset();
    windowTop_ = windowBottom_ = windowLeft_ = windowRight_ = 0;
    choiceTop_ = choiceBottom_ = choiceLeft_ = choiceRight_ = 0;
    viewShown_ = false;
    blankTextView();
    for (auto& row : pageCells_) row.fill(PageCell::Own);
    // Keeps paintBehindPage from drawing beside the page until the view is painted in front again.
    pageOnClearedDisplay_ = true;
    if (labelsOn_) paintLabelLine();
    else blankLabelRow();
    cursorOnView_ = false;
    row_ = 1;
    column_ = 1;
    syncDisplayCursor();
}

void Screen::fitDisplay(WindowSize window, int canvasRows, int canvasColumns) {
    window_ = window;
    canvasRows_ = canvasRows;
    canvasColumns_ = canvasColumns;
    // A 120-column window over a 100-column canvas gives 100 columns; a 60-column window still
    // gives 80.
    const int columns = std::max(ScreenColumns, std::min(window.columns, canvasColumns));
    // The extra row is the label line below the canvas.
    const int rows = std::max(ScreenRows, std::min(window.rows, canvasRows + 1));
    if (rows == displayRows() && columns == displayColumns()) return;
    // Must be taken before the cells are exchanged, because the page's place follows from the
    // display's size.
    const Area oldPage = pageArea();
    const std::vector<std::vector<Cell>> old = std::exchange(display_.cells, Display::blankCells(rows, columns));
    const Area page = pageArea();
    // Only the page's cells are carried over. The rest starts blank, and viewRefitPending_ records
    // that the view has yet to be fitted.
    for (int r = 0; r < TextRows; ++r)
        std::copy_n(old[static_cast<std::size_t>(oldPage.top + r)].begin() + oldPage.left, ScreenColumns,
                    display_.cells[static_cast<std::size_t>(page.top + r)].begin() + page.left);
    if (labelsOn_) paintLabelLine();
    else blankLabelRow();
    const Area area = cursorArea();
    row_ = std::min(row_, area.rows);
    // One past the edge is allowed, which keeps a pending wrap.
    column_ = std::min(column_, area.columns + 1);
    syncDisplayCursor();
    viewRefitPending_ = true;
}

void Screen::setBesideLabels(std::string_view text) {
    if (text == besideLabels_) return;
    besideLabels_ = std::string(text);
    paintBesideLabels();
}

// In the display's cells right of the labels, after a blank, where it has them;
// else the platform draws it beside the label row.
void Screen::paintBesideLabels() {
    auto& row = display_.cells.back();
    const bool cells = displayColumns() > ScreenColumns;
    // The text lives in one place at a time: this field is emptied when the cells hold it.
    display_.besideLabels = cells ? std::string() : besideLabels_;
    if (!cells) return;
    std::fill(row.begin() + ScreenColumns, row.end(), Cell{' ', TextAttribute});
    // One cell goes to the blank: 100 columns leave room for 19 characters, in columns 82-100.
    const std::string_view shown = besideLabelsFitting(besideLabels_, row.size() - ScreenColumns - 1);
    for (std::size_t i = 0; i < shown.size(); ++i)
        row[ScreenColumns + 1 + i] = {static_cast<std::uint8_t>(shown[i]), TextAttribute};
}

void Screen::setLabel(int key, std::string_view text) {
    // Key must be 1-10. The text is kept while labels are off and appears when showLabels turns
    // them on.
    labels_[key - 1] = std::string(text.substr(0, LabelTextLimit));
    if (labelsOn_) paintLabelLine();
}

void Screen::showLabels(bool on) {
    if (on == labelsOn_) return;
    labelsOn_ = on;
    if (on) paintLabelLine();
    else blankLabelRow();
}

int Screen::labelAt(int column) const {
    if (!labelsOn_ || column < 1 || column > ScreenColumns) return 0;
    // Columns 1-8 are key 1 and 73-80 key 10; the blank after a label counts as part of it.
    int key = (column - 1) / LabelWidth + 1;
    return labels_[key - 1].empty() ? 0 : key;
}

void Screen::blankLabelRow() {
    std::ranges::fill(display_.cells.back(), Cell{' ', TextAttribute});
    // The fill above wiped the whole row, so the mark and the text beside the labels are put back.
    paintAttributeMark();
    paintBesideLabels();
}

void Screen::setAttributeMark(std::optional<std::uint8_t> attribute) {
    attributeMark_ = attribute;
    paintAttributeMark();
}

// Column 80 of the label line stays blank in every mode, labels on or off.
void Screen::paintAttributeMark() {
    Cell& corner = display_.at(displayRows(), ScreenColumns);
    corner = attributeMark_ ? Cell{AttributeMarkCharacter, *attributeMark_} : Cell{' ', TextAttribute};
}

void Screen::paintLabelLine() {
    auto& row = display_.cells.back();
    std::size_t column = 0;
    for (int key = 1; key <= LabelCount; ++key) {
        for (char digit : std::to_string(key)) row[column++] = {static_cast<std::uint8_t>(digit), TextAttribute};
        const std::string& text = labels_[key - 1];
        // An empty label takes the plain attribute, so no coloured box shows for a key without
        // one.
        std::uint8_t attribute = text.empty() ? TextAttribute : LabelAttribute;
        for (int i = 0; i < labelCells(key); ++i) {
            char c = i < static_cast<int>(text.size()) ? text[i] : ' ';
            row[column++] = {static_cast<std::uint8_t>(c), attribute};
        }
        row[column++] = {' ', TextAttribute};
    }
    static_assert(LabelWidth * LabelCount == ScreenColumns);
    // The loop's last blank falls on column 80, so the mark has to be painted after it.
    paintAttributeMark();
    paintBesideLabels();
}

void Screen::fastPrint(std::string_view text, int row, int column, std::uint8_t attribute, int /*page*/,
                       int /*fastWrite*/) {
    // Consecutive cells: a text past column 80 goes on at column 1 of the next row.
    viewShown_ = false;
    // Cells are numbered from 0 along the page: row 2, column 3 is cell 82, which divides back
    // into row 2, column 3. Characters before the first cell or after the last are skipped, and
    // the cursor does not move.
    int cell = (row - 1) * ScreenColumns + (column - 1);
    for (char c : text) {
        const int cellRow = cell / ScreenColumns + 1, cellColumn = cell % ScreenColumns + 1;
        if (Cell* shown = cell >= 0 ? pageCellAt(cellRow, cellColumn) : nullptr) {
            *shown = {static_cast<std::uint8_t>(c), attribute};
            // The label line has no records to update.
            if (cellRow <= TextRows)
                pageCells_[static_cast<std::size_t>(cellRow - 1)][static_cast<std::size_t>(cellColumn - 1)] =
                    PageCell::Own;
        }
        ++cell;
    }
}

void Screen::paintAttributes(int top, int left, int bottom, int right, std::uint8_t attribute, int /*page*/,
                             int /*fastWrite*/) {
    viewShown_ = false;
    for (int r = std::max(top, 1); r <= std::min(bottom, ScreenRows); ++r)
        for (int c = std::max(left, 1); c <= std::min(right, ScreenColumns); ++c)
            if (Cell* shown = pageCellAt(r, c)) {
                shown->attribute = attribute;
                if (r > TextRows) continue;
                PageCell& kind = pageCells_[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(c - 1)];
                // The colour now belongs to the page but the character still follows the view, so
                // a repaint behind the page changes the character alone.
                if (kind == PageCell::View) kind = PageCell::ViewCharacter;
            }
}

void Screen::paintCells(int row, int column, std::span<const Cell> cells) {
    if (row < 1 || row > displayRows()) return;
    for (const Cell& cell : cells) {
        // A cell off the display is skipped but still counts, so the ones after it keep their
        // columns.
        if (column >= 1 && column <= displayColumns()) {
            if (behindPage_) {
                paintBehindPage(row, column, cell);
            } else {
                display_.at(row, column) = cell;
                if (PageCell* kind = pageCellKind(row, column)) *kind = PageCell::View;
            }
        }
        ++column;
    }
    // Painting behind a page leaves both flags alone, since the page still covers the view.
    if (behindPage_) return;
    viewShown_ = true;
    pageOnClearedDisplay_ = false;
}

void Screen::paintBehindPage(int row, int column, const Cell& cell) {
    const PageCell* kind = pageCellKind(row, column);
    if (!kind) {
        // Beside the page the view shows through, unless the page stands on a cleared display.
        if (!pageOnClearedDisplay_) display_.at(row, column) = cell;
        return;
    }
    // A cell the page wrote itself matches neither case and is left as it is.
    if (*kind == PageCell::View) display_.at(row, column) = cell;
    else if (*kind == PageCell::ViewCharacter) display_.at(row, column).character = cell.character;
}

void Screen::keepInSight(int top, int bottom, int left, int right) {
    windowTop_ = std::clamp(top, 1, ScreenRows);
    // Clamped from the top just set, so the rectangle has at least one row even if bottom was
    // given above top.
    windowBottom_ = std::clamp(bottom, windowTop_, ScreenRows);
    windowLeft_ = std::clamp(left, 1, ScreenColumns);
    windowRight_ = std::clamp(right, windowLeft_, ScreenColumns);
    // A new window drops the old choice, so keepChoiceInSight must be called after this.
    choiceTop_ = choiceBottom_ = choiceLeft_ = choiceRight_ = 0;
}

void Screen::keepChoiceInSight(int top, int bottom, int left, int right) {
    // The clamp gives at least 1, which leaves 0 free to mean that no choice is set.
    choiceTop_ = std::clamp(top, 1, ScreenRows);
    choiceBottom_ = std::clamp(bottom, choiceTop_, ScreenRows);
    choiceLeft_ = std::clamp(left, 1, ScreenColumns);
    choiceRight_ = std::clamp(right, choiceLeft_, ScreenColumns);
}

void Screen::setFocus() {
    struct Focus {
        int top, bottom, left, right;
    };
    // Page cells as display cells: the rectangle's corners.
    const Area page = pageArea();
    auto onPage = [&](int top, int bottom, int left, int right) {
        auto [displayTop, displayLeft] = onDisplay(page, top, left);
        auto [displayBottom, displayRight] = onDisplay(page, bottom, right);
        return Focus{displayTop, displayBottom, displayLeft, displayRight};
    };
    Focus focus = onPage(1, TextRows, 1, ScreenColumns);  // a page on the text view
    // A window comes before the cursor, and a visible cursor before the whole page.
    if (windowTop_ != 0) {
        focus = onPage(windowTop_, windowBottom_, windowLeft_, windowRight_);
    } else if (display_.cursorVisible) {
        focus = {display_.cursorRow, display_.cursorRow, display_.cursorCol, display_.cursorCol};
    }
    const Focus choice = choiceTop_ == 0 ? Focus{0, 0, 0, 0}
                                         : onPage(choiceTop_, choiceBottom_, choiceLeft_, choiceRight_);
    display_.focusTop = focus.top;
    display_.focusBottom = focus.bottom;
    display_.focusLeft = focus.left;
    display_.focusRight = focus.right;
    display_.choiceTop = choice.top;
    display_.choiceBottom = choice.bottom;
    display_.choiceLeft = choice.left;
    display_.choiceRight = choice.right;
    display_.labelLineInUse = labelsOn_;
}

void Screen::present() {
    // The rectangles are worked out only now, so they match the final cursor and display size of
    // this frame.
    setFocus();
    platform_.present(display_, fullFrameWanted_ ? FrameKind::Full : FrameKind::Diff);
    // A full frame is sent once per request; later frames go out as differences again.
    fullFrameWanted_ = false;
}

}  // namespace pcs
