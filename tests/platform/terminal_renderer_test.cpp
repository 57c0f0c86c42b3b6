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
    };
    for (const Viewport& viewport : viewports) {
        SCOPED_TRACE("rows " + std::to_string(viewport.firstRow) + "-" + std::to_string(viewport.lastRow) + " at " +
                     std::to_string(viewport.top) + "," + std::to_string(viewport.left) + " of " +
                     std::to_string(viewport.terminalRows) + "x" + std::to_string(viewport.terminalColumns));
        RenderedTerminal rendered(viewport);
        std::mt19937 random(static_cast<unsigned>(viewport.terminalColumns + viewport.firstRow));
        auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
        constexpr std::array<std::uint8_t, 6> Attributes = {0x07, 0x70, 0x1F, 0x8E, 0x07, 0x4A};
        constexpr std::array<std::uint8_t, 6> Characters = {'a', ' ', 0xC4, 0x01, 0xFF, 'Z'};
        Display display;
        for (int frame = 0; frame < 300 && !HasFailure(); ++frame) {
            for (int edit = pick(0, 12); edit > 0; --edit) {
                int row = pick(1, ScreenRows), col = pick(0, 3) == 0 ? ScreenColumns : pick(1, ScreenColumns);
                int run = pick(1, 6);
                for (int c = col; c <= std::min(ScreenColumns, col + run); ++c)
                    display.at(row, c) = {Characters[pick(0, 5)], Attributes[pick(0, 5)]};
            }
            display.cursorRow = pick(1, ScreenRows);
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

}  // namespace
}  // namespace pcs
