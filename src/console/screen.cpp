#include "console/screen.h"

#include <algorithm>
#include <array>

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
    return static_cast<std::uint8_t>(((background & 15) * 16) | ((foreground & 16) * 8) | (foreground & 15));
}

void Screen::setCursor(const CursorPlacement& placement) {
    display_.typingAttribute.reset();
    if (placement.row) row_ = *placement.row;
    if (placement.column) column_ = *placement.column;
    if (placement.visible) display_.cursorVisible = *placement.visible;
    if (placement.start) display_.cursorStart = *placement.start;
    if (placement.stop) display_.cursorStop = *placement.stop;
    syncDisplayCursor();
}

void Screen::syncDisplayCursor() {
    display_.cursorRow = row_;
    display_.cursorCol = std::min(column_, ScreenColumns);  // a pending wrap shows on column 80
}

bool actsWhenPrinted(std::uint8_t byte) {
    return std::ranges::find(ActingBytes, static_cast<char>(byte)) != ActingBytes.end();
}

void Screen::printText(std::string_view text, std::uint8_t attribute) {
    display_.typingAttribute.reset();
    for (char c : text) {
        auto byte = static_cast<std::uint8_t>(c);
        switch (byte) {
        case ControlChar::Bell: bell(); break;
        case ControlChar::Tab:
            do showByte(' ', attribute);
            while ((column_ - 1) % TabWidth != 0);
            break;
        case ControlChar::LineFeed:
        case ControlChar::CarriageReturn: newLine(); break;
        case ControlChar::HomeCursor: row_ = 1, column_ = 1; break;
        case ControlChar::ClearScreen: clearScreen(); break;
        case ControlChar::CursorRight:
            if (column_ < ScreenColumns) ++column_;
            else if (row_ < TextRows) ++row_, column_ = 1;
            break;
        case ControlChar::CursorLeft:
            if (column_ > 1) column_ = std::min(column_ - 1, ScreenColumns);
            else if (row_ > 1) --row_, column_ = ScreenColumns;
            break;
        case ControlChar::CursorUp: row_ = std::max(row_ - 1, 1); break;
        case ControlChar::CursorDown: row_ = std::min(row_ + 1, TextRows); break;
        default: showByte(byte, attribute);
        }
    }
    syncDisplayCursor();
}

void Screen::printLine(std::string_view text) {
    printText(text);
    newLine();
    syncDisplayCursor();
}

void Screen::showByte(std::uint8_t byte, std::uint8_t attribute) {
    if (column_ > ScreenColumns) newLine();
    display_.at(row_, column_) = {byte, attribute};
    ++column_;
}

void Screen::newLine() {
    column_ = 1;
    if (row_ >= TextRows) {
        scrollTextView();
        row_ = TextRows;
    } else {
        ++row_;
    }
}

void Screen::scrollTextView() {
    std::copy(display_.cells.begin() + 1, display_.cells.begin() + TextRows, display_.cells.begin());
    display_.cells[TextRows - 1].fill({' ', TextAttribute});
}

void Screen::blankTextView() {
    for (int r = 0; r < TextRows; ++r) display_.cells[r].fill({' ', TextAttribute});
}

void Screen::clearScreen() {
    display_.typingAttribute.reset();
    windowTop_ = windowBottom_ = windowLeft_ = windowRight_ = 0;
    choiceTop_ = choiceBottom_ = choiceLeft_ = choiceRight_ = 0;
    blankTextView();
    if (labelsOn_) paintLabelLine();
    else blankLabelRow();
    row_ = 1;
    column_ = 1;
    syncDisplayCursor();
}

void Screen::setLabel(int key, std::string_view text) {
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
    int key = (column - 1) / LabelWidth + 1;
    return labels_[key - 1].empty() ? 0 : key;
}

void Screen::blankLabelRow() {
    display_.cells[LabelRow - 1].fill({' ', TextAttribute});
    paintAttributeMark();
}

void Screen::setAttributeMark(std::optional<std::uint8_t> attribute) {
    attributeMark_ = attribute;
    paintAttributeMark();
}

// Column 80 of the label line stays blank in every mode, labels on or off.
void Screen::paintAttributeMark() {
    Cell& corner = display_.at(LabelRow, ScreenColumns);
    corner = attributeMark_ ? Cell{AttributeMarkCharacter, *attributeMark_} : Cell{' ', TextAttribute};
}

void Screen::paintLabelLine() {
    auto& row = display_.cells[LabelRow - 1];
    int column = 0;
    for (int key = 1; key <= LabelCount; ++key) {
        for (char digit : std::to_string(key)) row[column++] = {static_cast<std::uint8_t>(digit), TextAttribute};
        const std::string& text = labels_[key - 1];
        std::uint8_t attribute = text.empty() ? TextAttribute : LabelAttribute;
        for (int i = 0; i < labelCells(key); ++i) {
            char c = i < static_cast<int>(text.size()) ? text[i] : ' ';
            row[column++] = {static_cast<std::uint8_t>(c), attribute};
        }
        row[column++] = {' ', TextAttribute};
    }
    static_assert(LabelWidth * LabelCount == ScreenColumns);
    paintAttributeMark();
}

void Screen::fastPrint(std::string_view text, int row, int column, std::uint8_t attribute, int /*page*/,
                       int /*fastWrite*/) {
    // Consecutive cells: a text past column 80 goes on at column 1 of the next row.
    int cell = (row - 1) * ScreenColumns + (column - 1);
    for (char c : text) {
        if (cell >= 0 && cell < ScreenRows * ScreenColumns)
            display_.cells[cell / ScreenColumns][cell % ScreenColumns] = {static_cast<std::uint8_t>(c), attribute};
        ++cell;
    }
}

void Screen::paintAttributes(int top, int left, int bottom, int right, std::uint8_t attribute, int /*page*/,
                             int /*fastWrite*/) {
    for (int r = std::max(top, 1); r <= std::min(bottom, ScreenRows); ++r)
        for (int c = std::max(left, 1); c <= std::min(right, ScreenColumns); ++c)
            display_.at(r, c).attribute = attribute;
}

void Screen::paintCells(int row, int column, std::span<const Cell> cells) {
    if (row < 1 || row > ScreenRows) return;
    for (const Cell& cell : cells) {
        if (column >= 1 && column <= ScreenColumns) display_.at(row, column) = cell;
        ++column;
    }
}

void Screen::keepInSight(int top, int bottom, int left, int right) {
    windowTop_ = std::clamp(top, 1, ScreenRows);
    windowBottom_ = std::clamp(bottom, windowTop_, ScreenRows);
    windowLeft_ = std::clamp(left, 1, ScreenColumns);
    windowRight_ = std::clamp(right, windowLeft_, ScreenColumns);
    choiceTop_ = choiceBottom_ = choiceLeft_ = choiceRight_ = 0;
}

void Screen::keepChoiceInSight(int top, int bottom, int left, int right) {
    choiceTop_ = std::clamp(top, 1, ScreenRows);
    choiceBottom_ = std::clamp(bottom, choiceTop_, ScreenRows);
    choiceLeft_ = std::clamp(left, 1, ScreenColumns);
    choiceRight_ = std::clamp(right, choiceLeft_, ScreenColumns);
}

void Screen::setFocus() {
    struct Focus {
        int top, bottom, left, right;
    };
    Focus focus{1, TextRows, 1, ScreenColumns};  // a page on the text view
    if (windowTop_ != 0) {
        focus = {windowTop_, windowBottom_, windowLeft_, windowRight_};
    } else if (display_.cursorVisible) {
        focus = {display_.cursorRow, display_.cursorRow, display_.cursorCol, display_.cursorCol};
    }
    display_.focusTop = focus.top;
    display_.focusBottom = focus.bottom;
    display_.focusLeft = focus.left;
    display_.focusRight = focus.right;
    display_.choiceTop = choiceTop_;
    display_.choiceBottom = choiceBottom_;
    display_.choiceLeft = choiceLeft_;
    display_.choiceRight = choiceRight_;
    display_.labelLineInUse = labelsOn_;
}

void Screen::present() {
    setFocus();
    platform_.present(display_, fullFrameWanted_ ? FrameKind::Full : FrameKind::Diff);
    fullFrameWanted_ = false;
}

}  // namespace pcs
