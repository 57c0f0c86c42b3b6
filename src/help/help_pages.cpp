/*
 * Puts pages of fixed help text on the display in framed windows, one after another, and brings
 * the design back when the last is dismissed. Each public command pairs a constant table of pages
 * with two flags and hands them to showHelp, which may clear the screen and then lets showPages
 * step through the table. showHelpPage draws one page and holds it until a key arrives. Layout
 * lives wholly in the tables, so a new page needs a table entry and no new drawing code.
 */
#include "help/help_pages.h"

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <utility>

#include "console/page.h"
#include "console/window.h"
#include "help/help_texts.h"
#include "model/calling_mode_keys.h"
#include "model/editor.h"
#include "model/key_bindings.h"

namespace pcs {
namespace {

// A line written with cursor output, in the text attribute, under a page.
struct ExtraLine {
    int row;
    int column;
    std::string_view text;
};

// One window of help. The span only points at its lines, so the text tables must outlive the page;
// that holds for constants with static storage.
struct HelpPage {
    // The frame stands outside this interior: top = 2 puts the upper edge on row 1, the first row
    // of the display.
    int top, left, bottom, right;  // the interior passed to drawWindow
    int column;                    // where every line of the page starts
    std::span<const PageLine> lines;
    std::optional<ExtraLine> extraLine{};
    // Printing leaves the cursor behind the last text; when this is set, it is parked in the
    // corner before the wait for a key.
    bool cursorHomeBeforeWaiting = false;
};

// What differs between the help commands, besides their pages.
struct HelpCommand {
    bool clearFirst;  // drawn over the cleared screen, not over the design
    // Applies once, before the first page; the flag in HelpPage is the one that works page by
    // page.
    bool cursorHomeFirst;
    std::span<const HelpPage> pages;
};

// The second page is only reached after a key and a cleared screen, so its smaller window never
// shows the first one around it.
constexpr HelpPage MainHelpPages[] = {
    {.top = 2, .left = 5, .bottom = 21, .right = 77, .column = 4, .lines = MainHelpFirstPage},
    // Its top edge would stand on row 0, off the display: drawWindow does not write it.
    {.top = 1,
     .left = 12,
     .bottom = 21,
     .right = 72,
     .column = 11,
     .lines = MainHelpSecondPage,
     .cursorHomeBeforeWaiting = true},
};
constexpr HelpPage FileMenuHelpPages[] = {
    {.top = 2,
     .left = 4,
     .bottom = 21,
     .right = 60,
     .column = 4,
     .lines = FileMenuHelpPage,
     .extraLine = ExtraLine{22, 15, "<SPACE> to return to PANELCRAFTSMITH"},
     .cursorHomeBeforeWaiting = true},
};
constexpr HelpPage CanvasBoxHelpPages[] = {
    {.top = 2,
     .left = 4,
     .bottom = 19,
     .right = 58,
     .column = 4,
     .lines = CanvasBoxHelpPage,
     .extraLine = ExtraLine{20, 14, "<SPACE> to return to the question"},
     .cursorHomeBeforeWaiting = true},
};
constexpr HelpPage GraphicsHelpPages[] = {
    {.top = 2, .left = 4, .bottom = 20, .right = 79, .column = 4, .lines = GraphicsHelpPage},
};
constexpr HelpPage LineDrawHelpPages[] = {
    {.top = 2,
     .left = 4,
     .bottom = 20,
     .right = 79,
     .column = 4,
     .lines = LineDrawHelpPage,
     .extraLine = ExtraLine{24, 20, "Press <SPACE> to return to PANELCRAFTSMITH"},
     .cursorHomeBeforeWaiting = true},
};

constexpr HelpPage BlockHelpPages[] = {
    {.top = 2,
     .left = 4,
     .bottom = 22,
     .right = 79,
     .column = 4,
     .lines = BlockHelpPage,
     .extraLine = ExtraLine{23, 20, "Press <SPACE> to return to the block"},
     .cursorHomeBeforeWaiting = true},
};

constexpr HelpPage LetteringHelpPages[] = {
    {.top = 2,
     .left = 4,
     .bottom = 19,
     .right = 79,
     .column = 4,
     .lines = LetteringHelpPage,
     .extraLine = ExtraLine{21, 20, "Press <SPACE> to return to the lettering"},
     .cursorHomeBeforeWaiting = true},
};
// Each extra line announces what the next key brings, so the order of these entries and their
// prompts must change together.
constexpr HelpPage PaintHelpPages[] = {
    {.top = 2,
     .left = 4,
     .bottom = 23,
     .right = 79,
     .column = 4,
     .lines = PaintHelpPage,
     .extraLine = ExtraLine{24, 20, "Press <SPACE> for the joining lines"},
     .cursorHomeBeforeWaiting = true},
    {.top = 2,
     .left = 4,
     .bottom = 21,
     .right = 79,
     .column = 4,
     .lines = PaintJoiningLinesHelpPage,
     .extraLine = ExtraLine{23, 20, "Press <SPACE> for the mouse"},
     .cursorHomeBeforeWaiting = true},
    {.top = 2,
     .left = 4,
     .bottom = 18,
     .right = 79,
     .column = 4,
     .lines = PaintMouseHelpPage,
     .extraLine = ExtraLine{20, 20, "Press <SPACE> to return to the paint"},
     .cursorHomeBeforeWaiting = true},
};

// The text starts at column 16, one column left of the interior, as on the main help pages; there
// is no extra line and the cursor is not moved afterwards.
constexpr HelpPage AttributePickerHelpPages[] = {
    {.top = 4, .left = 17, .bottom = 20, .right = 64, .column = 16, .lines = AttributePickerHelpPage},
};

constexpr CursorPlacement HiddenAtHome{.row = 1, .column = 1, .visible = false};

// The window comes first because the lines are printed into it, and the extra line comes last so
// that it stays on top of whatever is on its row.
void showHelpPage(Editor& editor, const HelpPage& page) {
    Screen& screen = editor.screen;
    WindowParameters window{.top = page.top,
                            .left = page.left,
                            .bottom = page.bottom,
                            .right = page.right,
                            .style = 0,
                            .foreground = PageForeground,
                            .background = PageBackground,
                            .explode = Explode};
    drawWindow({screen, editor.keyboard, editor.platform}, window);
    printPageLines(screen, page.lines, page.column);
    if (page.extraLine) {
        screen.setCursor({.row = page.extraLine->row, .column = page.extraLine->column, .visible = false});
        screen.printText(page.extraLine->text);
    }
    if (page.cursorHomeBeforeWaiting) screen.setCursor(HiddenAtHome);
    waitAnyKey(editor);
}

// No command of the calling mode runs while a page is up: every key only ends
// the page. Afterwards the design is back and exactly the mode's traps are on
// (a held one, the help's own, counts as on).
void showPages(Editor& editor, const HelpCommand& command) {
    Screen& screen = editor.screen;
    // Lives until showPages returns, so the calling mode's keys come back only after the design
    // has been redrawn.
    const CallingModeKeys kept(editor);
    if (command.cursorHomeFirst) screen.setCursor(HiddenAtHome);
    bool firstPage = true;
    for (const HelpPage& page : command.pages) {
        // The exchange yields true once, so the first page is drawn over what is already there.
        // With the three paint pages the screen is cleared twice here, before the second and the
        // third.
        if (!std::exchange(firstPage, false)) screen.clearScreen();
        showHelpPage(editor, page);
    }
    // Clearing also removes extra lines and frames that reach outside the area redraw paints.
    screen.clearScreen();
    redraw(editor);
}

// The labels are switched on last, after the clearing and redrawing in showPages.
void showHelp(Editor& editor, const HelpCommand& command) {
    if (command.clearFirst) editor.screen.clearScreen();
    showPages(editor, command);
    editor.screen.showLabels(true);
}

}  // namespace

void mainHelp(Editor& editor) {
    showHelp(editor, {.clearFirst = false, .cursorHomeFirst = true, .pages = MainHelpPages});
}

void fileMenuHelp(Editor& editor) {
    showHelp(editor, {.clearFirst = false, .cursorHomeFirst = false, .pages = FileMenuHelpPages});
}

void canvasBoxHelp(Editor& editor) {
    showHelp(editor, {.clearFirst = false, .cursorHomeFirst = false, .pages = CanvasBoxHelpPages});
}

void graphicsHelp(Editor& editor) {
    showHelp(editor, {.clearFirst = true, .cursorHomeFirst = false, .pages = GraphicsHelpPages});
}

void lineDrawHelp(Editor& editor) {
    showHelp(editor, {.clearFirst = true, .cursorHomeFirst = true, .pages = LineDrawHelpPages});
}

void blockHelp(Editor& editor) {
    showHelp(editor, {.clearFirst = true, .cursorHomeFirst = true, .pages = BlockHelpPages});
}

// Also reached from the font list. showPages then leaves the design on the display, and the
// lettering loop prints the list again on its next pass.
void letteringHelp(Editor& editor) {
    showHelp(editor, {.clearFirst = true, .cursorHomeFirst = true, .pages = LetteringHelpPages});
}

void paintHelp(Editor& editor) {
    showHelp(editor, {.clearFirst = true, .cursorHomeFirst = true, .pages = PaintHelpPages});
}

// The screen is not cleared beforehand, but showPages still ends by clearing it and redrawing the
// design, so anything else the caller had drawn is gone on return.
void attributePickerHelp(Editor& editor) {
    showHelp(editor, {.clearFirst = false, .cursorHomeFirst = false, .pages = AttributePickerHelpPages});
}

}  // namespace pcs
