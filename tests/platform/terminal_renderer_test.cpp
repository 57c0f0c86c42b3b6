#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <random>
#include <string>

#include "platform/cp437.h"
#include "platform/terminal/renderer.h"
#include "support/editor_rig.h"
#include "support/vterm_screen.h"

namespace pcs {
namespace {

using testing::VtermScreen;

// PC colour order against the ANSI palette a terminal indexes: the expectation,
// written out independently of the renderer's own table.
constexpr std::array<int, 16> AnsiOfPcColor = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};

bool isBlank(std::uint8_t character) { return character == ' ' || character == 0 || character == 255; }

// Every cell as a user sees it: the glyph, the background (bit 7 its bright half
// under iCE colours), and for a visible glyph its colour and blink; then the cursor.
// Through a viewport, each display row shown lands where the viewport puts it.
void expectShows(const VtermScreen& terminal, const Display& display, const Viewport& viewport = {}) {
    for (int row = viewport.firstRow; row <= viewport.lastRow; ++row)
        for (int col = 1; col <= viewport.columns; ++col) {
            SCOPED_TRACE("row " + std::to_string(row) + " column " + std::to_string(col));
            const Cell& cell = display.at(row, col);
            TerminalPosition at = viewport.onTerminal({row, col});
            testing::VtermCell shown = terminal.cell(at.row, at.col);
            EXPECT_EQ(shown.glyph, isBlank(cell.character) ? " " : std::string(cp437Glyph(cell.character)));
            const int background = display.iceColours ? cell.attribute >> 4 : (cell.attribute >> 4) & 7;
            EXPECT_EQ(shown.background, AnsiOfPcColor[background]);
            if (isBlank(cell.character)) continue;
            EXPECT_EQ(shown.foreground, AnsiOfPcColor[cell.attribute & 15]);
            EXPECT_EQ(shown.blink, !display.iceColours && (cell.attribute & 0x80) != 0);
            if (::testing::Test::HasFailure()) return;  // one broken cell is enough to read
        }
    bool cursorShown = display.cursorVisible && viewport.showsRow(display.cursorRow);
    EXPECT_EQ(terminal.cursorVisible(), cursorShown);
    if (!cursorShown) return;
    TerminalPosition cursor = viewport.onTerminal({display.cursorRow, display.cursorCol});
    EXPECT_EQ(terminal.cursor(), std::make_pair(cursor.row, cursor.col));
    EXPECT_EQ(terminal.cursorUnderline(), display.cursorStart >= 6);  // scan lines 6-7 or 7-7
}

std::string described(const Viewport& viewport) {
    return "rows " + std::to_string(viewport.firstRow) + "-" + std::to_string(viewport.lastRow) + " at " +
           std::to_string(viewport.top) + "," + std::to_string(viewport.left) + " of " +
           std::to_string(viewport.terminalRows) + "x" + std::to_string(viewport.terminalColumns);
}

struct RenderedTerminal {
    explicit RenderedTerminal(int columns = ScreenColumns) : RenderedTerminal(Viewport{.terminalColumns = columns}) {}
    explicit RenderedTerminal(const Viewport& viewport) : terminal(viewport.terminalRows, viewport.terminalColumns) {
        renderer.setViewport(viewport);
        terminal.feed("\x1b[?7l");  // autowrap off, as the platform sets it
    }
    std::string show(const Display& display, FrameKind kind) {
        std::string bytes;
        renderer.render(display, kind, bytes);
        terminal.feed(bytes);
        return bytes;
    }
    TerminalRenderer renderer;
    VtermScreen terminal;
};

Display everyByteInEveryAttribute() {
    Display display;
    for (int i = 0; i < ScreenRows * ScreenColumns; ++i) {
        Cell& cell = display.cells[i / ScreenColumns][i % ScreenColumns];
        cell.character = static_cast<std::uint8_t>(i % 256);
        cell.attribute = static_cast<std::uint8_t>((i / 7) % 256);
    }
    display.cursorRow = 25;
    display.cursorCol = 80;
    display.cursorStart = 6;
    return display;
}

TEST(TerminalRenderer, FullFrameShowsEveryGlyphColourAndBlink) {
    for (bool ice : {false, true}) {
        SCOPED_TRACE(ice ? "iCE colours" : "blink");
        RenderedTerminal rendered;
        Display display = everyByteInEveryAttribute();
        display.iceColours = ice;
        rendered.show(display, FrameKind::Full);
        expectShows(rendered.terminal, display);
    }
}

// Turning iCE colours on or off rewrites the cells that use bit 7, and only those.
TEST(TerminalRenderer, TheIceSettingRewritesOnlyTheCellsWithBitSeven) {
    RenderedTerminal rendered;
    Display display;
    display.at(2, 3) = {'a', 0x9E};  // yellow on blue, bit 7: blinking, or on light blue
    display.at(2, 4) = {' ', 0xC0};  // a blank on red, or on light red
    display.at(9, 9) = {'z', 0x1E};
    display.at(10, 1) = {'q', 0x8F};  // the pen ends on bit 7
    display.cursorRow = 10;
    display.cursorCol = 2;
    display.typingAttribute = 0x8F;
    rendered.show(display, FrameKind::Full);
    for (bool ice : {true, false, true}) {
        display.iceColours = ice;
        std::string bytes = rendered.show(display, FrameKind::Diff);
        expectShows(rendered.terminal, display);
        EXPECT_EQ(bytes.find('z'), std::string::npos) << "a cell without bit 7 is left alone";
        EXPECT_NE(bytes.find('a'), std::string::npos);
        EXPECT_EQ(rendered.show(display, FrameKind::Diff), "");
    }
}

// Random edits, cursor moves and cursor looks, frame after frame: every diff must
// leave the terminal showing the display, on an 80-column terminal and a wider one.
TEST(TerminalRenderer, DiffsKeepTheTerminalInStepWithTheDisplay) {
    const Viewport viewports[] = {
        {.terminalColumns = 80},
        {.terminalColumns = 100},
        {.firstRow = 2, .lastRow = 25, .terminalRows = 24},  // 24 rows, the label line in sight
        {.firstRow = 1, .lastRow = 24, .terminalRows = 24},
        {.top = 3, .left = 11, .terminalRows = 30, .terminalColumns = 100},         // centred in a frame
        {.top = 1, .left = 2, .terminalRows = 25, .terminalColumns = 81},           // a frame on the left only
        {.lastRow = 20, .terminalRows = 20, .terminalColumns = 60, .columns = 60},  // a view of 60x20 cells
        {.lastRow = 12, .top = 2, .terminalRows = 13, .terminalColumns = 40, .columns = 40},
        // Displays larger than 80x25: framed in a wider terminal, and as wide as the terminal.
        {.lastRow = 41, .top = 10, .left = 21, .terminalRows = 60, .terminalColumns = 200, .columns = 160},
        {.lastRow = 30, .terminalRows = 30, .terminalColumns = 120, .columns = 120},
    };
    for (const Viewport& viewport : viewports) {
        SCOPED_TRACE(described(viewport));
        RenderedTerminal rendered(viewport);
        std::mt19937 random(static_cast<unsigned>(viewport.terminalColumns + viewport.firstRow));
        auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
        constexpr std::array<std::uint8_t, 6> Attributes = {0x07, 0x70, 0x1F, 0x8E, 0x07, 0x4A};
        constexpr std::array<std::uint8_t, 6> Characters = {'a', ' ', 0xC4, 0x01, 0xFF, 'Z'};
        Display display;
        display.cells = Display::blankCells(std::max(ScreenRows, viewport.lastRow),
                                            std::max(ScreenColumns, viewport.columns));
        const int rows = display.rows(), columns = display.columns();
        for (int frame = 0; frame < 300 && !HasFailure(); ++frame) {
            for (int edit = pick(0, 12); edit > 0; --edit) {
                int row = pick(1, rows), col = pick(0, 3) == 0 ? columns : pick(1, columns);
                int run = pick(1, 6);
                for (int c = col; c <= std::min(columns, col + run); ++c)
                    display.at(row, c) = {Characters[pick(0, 5)], Attributes[pick(0, 5)]};
            }
            display.cursorRow = pick(1, rows);
            display.cursorCol = pick(0, 2) == 0 ? viewport.columns : pick(1, viewport.columns);
            display.cursorVisible = pick(0, 5) != 0;
            display.cursorStart = pick(0, 1) == 0 ? 0 : 6;
            if (pick(0, 20) == 0) display.iceColours = !display.iceColours;
            display.typingAttribute.reset();
            if (pick(0, 3) == 0) display.typingAttribute = Attributes[pick(0, 5)];
            rendered.show(display, frame % 50 == 0 ? FrameKind::Full : FrameKind::Diff);
            SCOPED_TRACE("frame " + std::to_string(frame));
            expectShows(rendered.terminal, display, viewport);
        }
    }
}

TEST(TerminalRenderer, WithoutBackgroundEraseAFullFrameWritesEveryCell) {
    RenderedTerminal rendered;
    rendered.renderer.setClearPaintsBackground(false);
    Display display;  // blank: light grey on black everywhere
    display.at(3, 5) = {'x', 0x1E};
    std::string bytes = rendered.show(display, FrameKind::Full);
    EXPECT_GE(std::count(bytes.begin(), bytes.end(), ' '), ScreenRows * ScreenColumns - 1);
    expectShows(rendered.terminal, display);
    RenderedTerminal withErase;
    withErase.show(display, FrameKind::Full);
    display.at(3, 6) = {'y', 0x1E};
    EXPECT_EQ(rendered.show(display, FrameKind::Diff), withErase.show(display, FrameKind::Diff)) << "diffs as ever";
    expectShows(rendered.terminal, display);
}

TEST(TerminalRenderer, FrameMarksTheEdgeOfTheScreenWhereThereIsRoom) {
    RenderedTerminal rendered(Viewport{.top = 3, .left = 11, .terminalRows = 30, .terminalColumns = 100});
    Display display = everyByteInEveryAttribute();
    rendered.show(display, FrameKind::Full);
    std::string edge;
    for (int col = 1; col <= ScreenColumns; ++col) edge += "─";
    const std::string margin(9, ' ');
    EXPECT_EQ(rendered.terminal.rowText(2), margin + "┌" + edge + "┐" + margin);
    EXPECT_EQ(rendered.terminal.rowText(28), margin + "└" + edge + "┘" + margin);
    for (int row = 3; row <= 27; ++row) {
        EXPECT_EQ(rendered.terminal.cell(row, 10).glyph, "│");
        EXPECT_EQ(rendered.terminal.cell(row, 91).glyph, "│");
    }
    EXPECT_EQ(rendered.terminal.rowText(1), std::string(100, ' '));
    EXPECT_EQ(rendered.terminal.cell(2, 10).foreground, 8) << "dark grey";
}

// What one typed letter costs, through the real editor: the display before and after.
std::size_t bytesForTypedLetter(std::string_view movesFirst, int terminalColumns) {
    testing::EditorRig rig;
    rig.keys(movesFirst);
    Display before = rig.editor.screen.display();
    rig.type("x");
    Display after = rig.editor.screen.display();
    // The letter alone: the text beside the labels, which moves with the cursor, is measured on its own.
    before.besideLabels = after.besideLabels = "";
    RenderedTerminal rendered(terminalColumns);
    rendered.show(before, FrameKind::Full);
    std::string diff = rendered.show(after, FrameKind::Diff);
    expectShows(rendered.terminal, after);
    return diff.size();
}

// Typing on in the colour just typed costs the glyph alone, whatever the cells
// under the cursor hold: the pen is kept ready for the current attribute.
TEST(TerminalRenderer, TypingInOneColourCostsOneByteAKey) {
    const std::uint8_t attributes[] = {0x1E, 0x0C, 0xCF};
    for (std::uint8_t attribute : attributes) {
        SCOPED_TRACE(static_cast<int>(attribute));
        testing::EditorRig rig;
        rig.editor.design.currentAttribute = attribute;
        rig.keys("Down");
        rig.type("a");
        RenderedTerminal rendered;
        rendered.show(rig.editor.screen.display(), FrameKind::Full);
        for (char letter : std::string("bcdef")) {
            rig.type(std::string(1, letter));
            EXPECT_EQ(rendered.show(rig.editor.screen.display(), FrameKind::Diff), std::string(1, letter));
        }
        expectShows(rendered.terminal, rig.editor.screen.display());
    }
}

TEST(TerminalRenderer, TypedLetterCostsAtMostThreeBytes) {
    std::string toColumn80 = "Down Down Down Down";
    for (int i = 0; i < 79; ++i) toColumn80 += " Right";
    struct Case {
        std::string moves;
        int columns;
        std::size_t most;
    };
    const Case cases[] = {{"Down Right Right", 80, 1}, {toColumn80, 80, 3}, {toColumn80, 120, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.columns) + " columns, after " + c.moves.substr(0, 30));
        EXPECT_LE(bytesForTypedLetter(c.moves, c.columns), c.most);
    }
}

struct FrameContent {
    std::size_t glyphBytes = 0;     // UTF-8 bytes of each row from its first to its last non-blank cell
    std::size_t colourChanges = 0;  // between non-blank cells, in reading order
};

FrameContent contentOf(const Display& display) {
    FrameContent content;
    std::optional<std::uint8_t> previous;
    for (const auto& row : display.cells) {
        std::size_t pendingBlanks = 0;
        bool started = false;
        for (const Cell& cell : row) {
            if (isBlank(cell.character)) {
                pendingBlanks += started ? 1 : 0;
                continue;
            }
            content.glyphBytes += pendingBlanks + cp437Glyph(cell.character).size();
            pendingBlanks = 0;
            started = true;
            if (previous && *previous != cell.attribute) ++content.colourChanges;
            previous = cell.attribute;
        }
    }
    return content;
}

// A full frame clears and sends only what is not blank: about the glyphs' own bytes,
// one cursor move per row, and the colour changes (the label line has twenty).
TEST(TerminalRenderer, FullFrameCostsLittleMoreThanItsGlyphs) {
    testing::EditorRig rig;
    rig.type("Order entry\rName:     ______________________\r\rAddress:  ______________________\r");
    rig.type("\xe2\x95\x94\xe2\x95\x90\xe2\x95\x90\xe2\x95\x90\xe2\x95\x97  Totals  \xe2\x94\x82 42 \xe2\x94\x82\r");
    for (int row = 0; row < 12; ++row) rig.type("   Item " + std::to_string(row) + "   .......   price   qty\r");
    const Display& display = rig.editor.screen.display();
    RenderedTerminal rendered;
    rendered.show(display, FrameKind::Diff);
    std::string frame = rendered.show(display, FrameKind::Full);
    expectShows(rendered.terminal, display);
    constexpr std::size_t LongestRowMove = 8;       // ESC [ 2 4 ; 8 0 H
    constexpr std::size_t LongestColourChange = 8;  // ESC [ 3 0 ; 4 7 m
    FrameContent content = contentOf(display);
    std::size_t bound = content.glyphBytes * 6 / 5 + ScreenRows * LongestRowMove +
                        content.colourChanges * LongestColourChange;
    EXPECT_LE(frame.size(), bound);
}

TEST(TerminalRenderer, FullFrameOfABlankScreenSendsNoBlanks) {
    RenderedTerminal rendered;
    Display blank;
    std::string frame = rendered.show(blank, FrameKind::Full);
    expectShows(rendered.terminal, blank);
    EXPECT_LT(frame.size(), 40u);
}

TEST(TerminalRenderer, UnchangedDisplayCostsNothing) {
    RenderedTerminal rendered;
    Display display = everyByteInEveryAttribute();
    rendered.show(display, FrameKind::Full);
    EXPECT_EQ(rendered.show(display, FrameKind::Diff), "");
}

// Every cell of two terminals alike, the frame around the display and the margins
// included: glyph, background, and the colour and blink of a glyph that shows.
void expectSameTerminal(const VtermScreen& shown, const VtermScreen& wanted, const Viewport& viewport) {
    for (int row = 1; row <= viewport.terminalRows; ++row)
        for (int col = 1; col <= viewport.terminalColumns; ++col) {
            testing::VtermCell a = shown.cell(row, col), b = wanted.cell(row, col);
            bool same = a.glyph == b.glyph && a.background == b.background &&
                        (a.glyph == " " || (a.foreground == b.foreground && a.blink == b.blink));
            ASSERT_TRUE(same) << "terminal row " << row << " column " << col << ": '" << a.glyph << "' on "
                              << a.background << ", wanted '" << b.glyph << "' on " << b.background << "\n"
                              << shown.text();
        }
}

// Rows first..last (1-based) moved by `rows` (down when positive), each row's cells
// in columns left..right moved by `columns` (right when positive); what comes in
// is made by `fresh`.
template <class Fresh>
void shiftDisplay(Display& display, int first, int last, int rows, int left, int right, int columns, Fresh fresh) {
    Display before = display;
    for (int row = first; row <= last; ++row)
        for (int col = left; col <= right; ++col) {
            int fromRow = row - rows, fromCol = col - columns;
            bool inside = fromRow >= first && fromRow <= last && fromCol >= left && fromCol <= right;
            display.at(row, col) = inside ? before.at(fromRow, fromCol) : fresh();
        }
}

// Frames made of the one before moved up, down, left or right (the whole text view,
// a band of rows, a block of cells), with edits beside: every diff leaves the
// terminal as a full frame of the same display would, on every viewport, the
// frame around the display included.
TEST(TerminalRenderer, ShiftedFramesKeepTheTerminalInStepWithTheDisplay) {
    const Viewport viewports[] = {
        {.terminalColumns = 80},
        {.top = 3, .left = 11, .terminalRows = 30, .terminalColumns = 100},  // centred in a frame
        {.top = 1, .left = 2, .terminalRows = 25, .terminalColumns = 81},    // a frame on the left only
        {.firstRow = 2, .lastRow = 25, .terminalRows = 24},
        {.lastRow = 12, .top = 2, .terminalRows = 13, .terminalColumns = 40, .columns = 40},
        // Displays larger than 80x25: framed in a wider terminal, and as wide as the terminal.
        {.lastRow = 41, .top = 10, .left = 21, .terminalRows = 60, .terminalColumns = 200, .columns = 160},
        {.lastRow = 30, .terminalRows = 30, .terminalColumns = 120, .columns = 120},
    };
    for (const Viewport& viewport : viewports) {
        SCOPED_TRACE(described(viewport));
        RenderedTerminal rendered(viewport);
        std::mt19937 random(static_cast<unsigned>(viewport.terminalColumns * 7 + viewport.top));
        auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
        constexpr std::array<std::uint8_t, 6> Attributes = {0x07, 0x70, 0x1F, 0x8E, 0x07, 0x4A};
        constexpr std::array<std::uint8_t, 7> Characters = {'a', ' ', 0xC4, 0x01, 0xFF, 'Z', 0xB1};
        auto fresh = [&] { return Cell{Characters[pick(0, 6)], Attributes[pick(0, 5)]}; };
        Display display;
        display.cells = Display::blankCells(std::max(ScreenRows, viewport.lastRow),
                                            std::max(ScreenColumns, viewport.columns));
        for (auto& row : display.cells)
            for (Cell& cell : row) cell = fresh();
        for (int frame = 0; frame < 400 && !HasFailure(); ++frame) {
            const int lastRow = viewport.lastRow, columns = viewport.columns;
            switch (pick(0, 4)) {
            case 0: shiftDisplay(display, viewport.firstRow, lastRow - 1, pick(-3, 3), 1, columns, 0, fresh); break;
            case 1: shiftDisplay(display, viewport.firstRow, lastRow - 1, 0, 1, columns, pick(-3, 3), fresh); break;
            case 2: {
                int top = pick(viewport.firstRow, lastRow), bottom = pick(top, lastRow);
                int left = pick(1, columns), right = pick(left, columns);
                shiftDisplay(display, top, bottom, pick(-2, 2), left, right, pick(-2, 2), fresh);
                break;
            }
            case 3:
                shiftDisplay(display, pick(viewport.firstRow, lastRow), lastRow, pick(-1, 1), pick(1, 9), columns,
                             pick(-1, 1), fresh);
                break;
            default:
                for (int edit = pick(1, 8); edit > 0; --edit)
                    display.at(pick(viewport.firstRow, lastRow), pick(1, columns)) = fresh();
            }
            display.cursorRow = pick(viewport.firstRow, lastRow);
            display.cursorCol = pick(1, columns);
            display.cursorVisible = pick(0, 3) != 0;
            if (pick(0, 30) == 0) display.iceColours = !display.iceColours;
            rendered.show(display, frame % 97 == 0 ? FrameKind::Full : FrameKind::Diff);
            SCOPED_TRACE("frame " + std::to_string(frame));
            expectShows(rendered.terminal, display, viewport);
            RenderedTerminal whole(viewport);
            whole.show(display, FrameKind::Full);
            expectSameTerminal(rendered.terminal, whole.terminal, viewport);
        }
    }
}

// A text view of distinct rows in colour, and the label line under it.
Display busyDisplay(int rows = ScreenRows, int columns = ScreenColumns) {
    Display display;
    display.cells = Display::blankCells(rows, columns);
    for (int row = 1; row <= rows; ++row)
        for (int col = 1; col <= columns; ++col)
            display.at(row, col) = {static_cast<std::uint8_t>('A' + (row * 3 + col) % 26),
                                    static_cast<std::uint8_t>(0x10 * (1 + (row + col / 8) % 6) + 0x0F)};
    return display;
}

// The text view moved as a view over a larger design moves: a row of it costs about
// a row of output, a column about a column (insert and delete character on each
// row), a page never more than a whole frame; on an 80x25 display filling its
// terminal, and on a 160x60 one framed in a 200x60 terminal.
TEST(TerminalRenderer, AViewMovedByARowOrAColumnCostsAboutARowOrAColumn) {
    const struct {
        const char* name;
        Viewport viewport;
    } layouts[] = {
        {"80x25", {}},
        {"160x60 in 200x60", {.lastRow = 60, .left = 21, .terminalRows = 60, .terminalColumns = 200, .columns = 160}},
    };
    for (const auto& layout : layouts) {
        SCOPED_TRACE(layout.name);
        const Viewport& viewport = layout.viewport;
        const int textRows = viewport.lastRow - 1, columns = viewport.columns;
        Display start = busyDisplay(viewport.lastRow, columns);
        RenderedTerminal first(viewport);
        const std::string fullFrame = first.show(start, FrameKind::Full);
        const std::size_t rowBytes = fullFrame.size() / static_cast<std::size_t>(viewport.lastRow),
                          columnBytes = fullFrame.size() / static_cast<std::size_t>(columns);
        // An insert or delete a row, twice where the frame is put back.
        const std::size_t shiftsOfAColumn = static_cast<std::size_t>(textRows) * (viewport.left > 1 ? 20 : 10);
        struct Case {
            const char* name;
            int rows, columns;
            std::size_t most;
            const char* sequence;  // what the move must use
        };
        const Case cases[] = {
            {"a row down", -1, 0, rowBytes + 40, "r"},
            {"a row up", 1, 0, rowBytes + 40, "r"},
            {"a column right", 0, -1, columnBytes + shiftsOfAColumn, "P"},
            {"a column left", 0, 1, columnBytes + shiftsOfAColumn, "@"},
            {"a page down", -textRows, 0, fullFrame.size(), ""},
            {"eight columns right", 0, -8, 8 * columnBytes + shiftsOfAColumn, "8P"},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            RenderedTerminal rendered(viewport);
            rendered.show(start, FrameKind::Full);
            Display moved = start;
            int fresh = 0;
            shiftDisplay(moved, 1, textRows, c.rows, 1, columns, c.columns, [&] {
                return Cell{static_cast<std::uint8_t>('a' + fresh++ % 26), 0x1E};
            });
            std::string diff = rendered.show(moved, FrameKind::Diff);
            RenderedTerminal whole(viewport);
            whole.show(moved, FrameKind::Full);
            expectSameTerminal(rendered.terminal, whole.terminal, viewport);
            EXPECT_LE(diff.size(), c.most) << "a full frame is " << fullFrame.size();
            EXPECT_NE(diff.find(std::string("\x1b[") + c.sequence), std::string::npos) << "uses CSI " << c.sequence;
        }
    }
}

// The text beside the labels stands right of the frame where the terminal has
// room: a change sends only the characters that changed, and a full frame of the
// same display leaves the terminal alike.
TEST(TerminalRenderer, TheTextBesideTheLabelsSendsOnlyWhatChanged) {
    const Viewport viewport{.top = 3, .left = 21, .terminalRows = 30, .terminalColumns = 124};
    RenderedTerminal rendered(viewport);
    Display display = busyDisplay();
    display.besideLabels = "Row 9 Col 40  80x24";
    rendered.show(display, FrameKind::Full);
    auto shownBeside = [&](int count) {
        std::string text;
        for (int col = 103; col < 103 + count; ++col) text += rendered.terminal.cell(27, col).glyph;  // frame, blank
        return text;
    };
    EXPECT_EQ(shownBeside(20), "Row 9 Col 40  80x24 ");
    const struct {
        std::string text;
        std::string sent;  // the glyphs the diff writes, its sequences and controls left out
    } steps[] = {
        {"Row 9 Col 41  80x24", "1"},
        {"Row 10 Col 1  80x24", "10 Col "},  // the 1 and the blanks after it stand already
        {"Row 10 Col 2  80x24", "2"},
        {"", std::string(14, ' ')},  // a blank over each character but the blanks
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.text);
        display.besideLabels = step.text;
        const std::string diff = rendered.show(display, FrameKind::Diff);
        std::string glyphs;
        for (std::size_t i = 0; i < diff.size(); ++i) {
            if (diff[i] == '\x1b') {  // CSI: up to its final byte
                for (i += 2; i < diff.size() && (diff[i] < 0x40 || diff[i] > 0x7E); ++i) {}
                continue;
            }
            if (static_cast<unsigned char>(diff[i]) >= 0x20) glyphs += diff[i];
        }
        EXPECT_EQ(glyphs, step.sent);
        EXPECT_EQ(shownBeside(20), (step.text + std::string(20, ' ')).substr(0, 20));
        RenderedTerminal whole(viewport);
        whole.show(display, FrameKind::Full);
        expectSameTerminal(rendered.terminal, whole.terminal, viewport);
    }
}

// Right of a frame with little room, the place loses whole parts from its end
// rather than showing half a word or half a number.
TEST(TerminalRenderer, TheTextBesideTheLabelsLosesWholePartsWhereItDoesNotFit) {
    const struct {
        int terminalColumns;  // the display's 80 columns stand at 11-90, the frame at 91
        std::string shown;    // from column 93, up to the terminal's edge
    } cases[] = {
        {112, "Row 9 Col 40  80x24 "},
        {110, "Row 9 Col 40      "},
        {100, "Row 9   "},
        {96, "    "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.terminalColumns);
        const Viewport viewport{.top = 3, .left = 11, .terminalRows = 30, .terminalColumns = c.terminalColumns};
        RenderedTerminal rendered(viewport);
        Display display = busyDisplay();
        display.besideLabels = "Row 9 Col 40  80x24";
        rendered.show(display, FrameKind::Full);
        std::string text;
        for (int col = 93; col <= c.terminalColumns; ++col) text += rendered.terminal.cell(27, col).glyph;
        EXPECT_EQ(text, c.shown);
    }
}

}  // namespace
}  // namespace pcs
