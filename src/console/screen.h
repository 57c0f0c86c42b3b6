// The program's view of the PC text display: rows of cells (80x25, or as large as
// the window and the canvas ask), the cursor, the function-key label line on the
// last row, and the two kinds of output the editor uses.
// Two kinds of place: the 80x25 page (title and help pages, menus, prompt
// boxes), centred over the text rows, with its row 25 the label line; and the
// display's own cells, which the design's view and the label line use
// (paintCells, setViewCursor, row displayRows() columns 1-80).
// Cursor output (setCursor, printText, printLine, clearScreen) writes in
// TextAttribute (the design's text in its own), moves the cursor, acts on control
// bytes and scrolls the page's 24 text rows (the view's, after setViewCursor).
// Cell output (fastPrint, paintAttributes, paintCells) writes given cells with a given
// attribute, leaves the cursor alone and shows every byte as a glyph.
// This is only the model: the platform presents it at idle points.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "platform/platform.h"

namespace pcs {

inline constexpr std::uint8_t TextAttribute = 0x07;   // light grey on black
inline constexpr std::uint8_t LabelAttribute = 0x70;  // black on light grey
inline constexpr int TextRows = 24;                   // a page's text rows; its row 25 is the label line
inline constexpr int LabelRow = 25;
inline constexpr int LabelCount = 10;
inline constexpr std::size_t LabelTextLimit = 15;
inline constexpr std::uint8_t AttributeMarkCharacter = 0xFE;  // ■, on the label line at column 80

// setCursor's arguments; a field left out keeps its current value.
struct CursorPlacement {
    std::optional<int> row;
    std::optional<int> column;
    std::optional<bool> visible;
    std::optional<int> start;
    std::optional<int> stop;
};

// The cursor shapes the editor uses.
inline constexpr CursorPlacement BlockCursor{.visible = true, .start = 0, .stop = 7};
inline constexpr CursorPlacement AnswerCursor{.visible = true, .start = 6, .stop = 7};
inline constexpr CursorPlacement ExportCursor{.visible = true, .start = 7, .stop = 7};
inline constexpr CursorPlacement HiddenCursor{.visible = false};

std::uint8_t colorAttribute(int foreground, int background);

// The bytes that cursor output acts on (a beep, a tab, line feeds, a clear, cursor
// moves) instead of showing their glyph.
bool actsWhenPrinted(std::uint8_t byte);

class Screen {
public:
    explicit Screen(Platform& platform) : platform_(platform), window_(platform.windowSize()) {}

    // Cursor output.
    void setCursor(const CursorPlacement& placement);
    void printText(std::string_view text, std::uint8_t attribute = TextAttribute);
    void printLine(std::string_view text);
    void clearScreen();
    // The cursor on the display's text rows (the design's view), not the page.
    void setViewCursor(const CursorPlacement& placement);
    int cursorRow() const { return row_; }
    int cursorColumn() const { return column_; }  // 81 while a wrap is pending

    // The display's size: max(80, min(window, canvas)) columns, max(25, min(window,
    // canvas + the label line)) rows. A change keeps the page where it stands on
    // the new display (centred) and the label line on the last row; the rest is
    // blank until the view is painted again (takeViewRefit says so, once).
    void fitDisplay(WindowSize window, int canvasRows, int canvasColumns);
    void setWindowSize(WindowSize window) { fitDisplay(window, canvasRows_, canvasColumns_); }
    void fitCanvas(int canvasRows, int canvasColumns) { fitDisplay(window_, canvasRows, canvasColumns); }
    int displayRows() const { return display_.rows(); }
    int displayColumns() const { return display_.columns(); }
    int viewRows() const { return display_.rows() - 1; }
    // Of the view, what a window smaller than the display shows at once (it
    // follows the cursor over the display, the label line always its last row).
    int viewRowsInSight() const { return std::max(1, std::min(viewRows(), window_.rows - 1)); }
    int viewColumnsInSight() const { return std::max(1, std::min(displayColumns(), window_.columns)); }
    bool takeViewRefit() { return std::exchange(viewRefitPending_, false); }
    // The display holds the design's view: cells painted since the page was last
    // cleared or written (a window, a help page over the view).
    bool showsView() const { return viewShown_; }
    // While it lives, view output goes behind the page that is up (after a
    // resize, the view around it painted again): the view's cells land where
    // the page shows the view and under a shadow's attribute, never over the
    // page's own cells, nor anywhere on a page that stands on a cleared
    // display; the cursor and the typing attribute stay the page's.
    class BehindPage {
    public:
        explicit BehindPage(Screen& screen) : screen_(screen) { screen_.behindPage_ = true; }
        ~BehindPage() { screen_.behindPage_ = false; }
        BehindPage(const BehindPage&) = delete;
        BehindPage& operator=(const BehindPage&) = delete;

    private:
        Screen& screen_;
    };
    // A display cell as a cell of the page (row 25: the label line), if the page holds it.
    std::optional<std::pair<int, int>> pageCell(int displayRow, int displayColumn) const;
    // The text beside the labels (the cursor's place, the canvas's size).
    void setBesideLabels(std::string_view text);

    // Where the cursor is now, the next character typed is written in this
    // attribute; any cursor output forgets it. Lets the terminal have its pen ready.
    void setTypingAttribute(std::uint8_t attribute) {
        if (!behindPage_) display_.typingAttribute = attribute;
    }
    // Bit 7 of every attribute on the display: bright background (on) or blink.
    void setIceColours(bool on) { display_.iceColours = on; }
    // A ■ in this attribute at the label line's column 80, the one cell no label uses; none for nullopt.
    void setAttributeMark(std::optional<std::uint8_t> attribute);

    // The label line.
    void setLabel(int key, std::string_view text);
    void showLabels(bool on);
    const std::string& label(int key) const { return labels_[key - 1]; }
    bool labelsShown() const { return labelsOn_; }
    // The key whose label is shown at this column of the label line; 0 for none.
    int labelAt(int column) const;

    // Cell output, on the page. Cells outside it are never written: both
    // clip here, the one place, since callers may reach past an edge.
    void fastPrint(std::string_view text, int row, int column, std::uint8_t attribute, int page = 0, int fastWrite = 1);
    void paintAttributes(int top, int left, int bottom, int right, std::uint8_t attribute, int page = 0,
                         int fastWrite = 1);
    // Cells each in its own attribute, from display cell (row, column) along the row,
    // every byte as its glyph: the one way the design's cells reach the display
    // (so the display then shows the view).
    void paintCells(int row, int column, std::span<const Cell> cells);

    // The cells of a window just drawn, kept in sight on a small terminal until the
    // screen is cleared.
    void keepInSight(int top, int bottom, int left = 1, int right = ScreenColumns);
    // In that window, the cells of a choice the arrow keys move (the cursor
    // hidden): a small terminal keeps them in sight, their first ones first,
    // until the next window or a cleared screen.
    void keepChoiceInSight(int top, int bottom, int left, int right);

    // Hands the model to the platform, with the cells the user works on: a window's,
    // or the cursor's cell, or with the cursor hidden the whole text view (a page);
    // and whether the label line is up, which a view always shows.
    // A redraw asks for a whole frame next time.
    void present();
    void requestFullFrame() { fullFrameWanted_ = true; }
    void bell() { platform_.bell(); }

    const Display& display() const { return display_; }

private:
    // What a cell of the page shows: the view's cell, the view's character in
    // the page's attribute (a shadow), or the page's own cell.
    enum class PageCell : std::uint8_t { View, ViewCharacter, Own };
    // Where the cursor moves and writes: the page, or the display's text rows.
    struct Area {
        int top = 0;  // display rows and columns before it
        int left = 0;
        int rows = TextRows;
        int columns = ScreenColumns;
    };
    Area pageArea() const;
    Area viewArea() const;
    Area cursorArea() const { return cursorOnView_ ? viewArea() : pageArea(); }
    // A cell of an area (its row rows + 1: the label line) on the display.
    std::pair<int, int> onDisplay(const Area& area, int row, int column) const;
    Cell* pageCellAt(int row, int column);
    // What the page shows at a display cell; nothing outside the page.
    PageCell* pageCellKind(int displayRow, int displayColumn);
    void paintBehindPage(int row, int column, const Cell& cell);
    void paintBesideLabels();
    void newLine();
    void scrollTextView();
    void showByte(std::uint8_t byte, std::uint8_t attribute);
    void paintAttributeMark();
    void blankTextView();
    void paintLabelLine();
    void blankLabelRow();
    void syncDisplayCursor();
    void setFocus();

    Platform& platform_;
    Display display_;
    int row_ = 1;
    int column_ = 1;
    std::array<std::string, LabelCount> labels_{};
    bool labelsOn_ = false;
    bool fullFrameWanted_ = false;
    std::optional<std::uint8_t> attributeMark_;
    bool cursorOnView_ = false;
    bool viewShown_ = false;
    bool viewRefitPending_ = false;
    bool behindPage_ = false;
    bool pageOnClearedDisplay_ = false;
    std::array<std::array<PageCell, ScreenColumns>, TextRows> pageCells_{};
    WindowSize window_;
    int canvasRows_ = TextRows;
    int canvasColumns_ = ScreenColumns;
    std::string besideLabels_;
    int windowTop_ = 0;  // 0: no window in sight
    int windowBottom_ = 0;
    int windowLeft_ = 0;
    int windowRight_ = 0;
    int choiceTop_ = 0;  // 0: no choice in the window
    int choiceBottom_ = 0;
    int choiceLeft_ = 0;
    int choiceRight_ = 0;
};

}  // namespace pcs
