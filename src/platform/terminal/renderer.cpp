#include "platform/terminal/renderer.h"

#include <algorithm>

#include "platform/cp437.h"
#include "platform/terminal/sgr.h"

namespace pcs {
namespace {

constexpr std::uint8_t ClearAttribute = 0x07;  // what CSI 2J leaves behind, set explicitly
constexpr int LongestRewrite = 8;              // past this, a cursor move is always cheaper
constexpr std::uint8_t FrameAttribute = 0x08;  // dark grey on black

bool isBlankGlyph(std::uint8_t character) { return character == ' ' || character == 0 || character == 255; }

// Two cells look alike: same glyph and colours, or both blank on the same background.
bool looksSame(const Cell& a, const Cell& b, BitSeven bitSeven) {
    if (isBlankGlyph(a.character) && isBlankGlyph(b.character))
        return shownBackgroundOf(a.attribute, bitSeven) == shownBackgroundOf(b.attribute, bitSeven);
    return a == b;
}

BitSeven bitSevenOf(bool iceColours) { return iceColours ? BitSeven::BrightBackground : BitSeven::Blink; }

bool usesBitSeven(const Cell& cell) { return (cell.attribute & BlinkBit) != 0; }

CursorShape shapeOf(const Display& display) {
    return display.cursorStart >= 5 ? CursorShape::Underline : CursorShape::Block;  // scan lines 6-7 or 7-7
}

// Whether the pen can write this cell as it is; a blank needs only the right background.
bool penFits(std::uint8_t pen, const Cell& cell, BitSeven bitSeven) {
    if (isBlankGlyph(cell.character)) return shownBackgroundOf(pen, bitSeven) == shownBackgroundOf(cell.attribute, bitSeven);
    return pen == cell.attribute;
}

void appendPenFor(std::string& out, std::uint8_t pen, const Cell& cell, BitSeven bitSeven) {
    if (!penFits(pen, cell, bitSeven)) appendSgrChange(out, pen, cell.attribute, bitSeven);
}

}  // namespace

std::optional<TerminalPosition> Viewport::cellAt(TerminalPosition terminal) const {
    TerminalPosition cell{terminal.row - top + firstRow, terminal.col - left + 1};
    if (!showsRow(cell.row) || cell.col < 1 || cell.col > columns) return std::nullopt;
    return cell;
}

void TerminalRenderer::setViewport(const Viewport& viewport) {
    if (viewport == viewport_) return;
    viewport_ = viewport;
    known_ = false;
}

void TerminalRenderer::render(const Display& display, FrameKind kind, std::string& out) {
    bool full = kind == FrameKind::Full || !known_;
    if (full) beginFullFrame(out);
    bool everyCell = full && !clearPaintsBackground_;  // the clear left the terminal's own background
    // Bit 7 read anew: the cells that use it look different, and so may the pen.
    const bool bitSevenChanged = !full && display.iceColours != iceColours_;
    iceColours_ = display.iceColours;
    if (bitSevenChanged && (head_.pen & 0x80) != 0) appendSgrReset(out, head_.pen, bitSevenOf(iceColours_));
    for (int row = viewport_.firstRow; row <= viewport_.lastRow; ++row) {
        if (!everyCell && !bitSevenChanged && shown_.cells[row - 1] == display.cells[row - 1])
            continue;  // most rows of a keystroke
        for (int col = 1; col <= viewport_.columns; ++col) {
            const Cell& wanted = display.at(row, col);
            const bool lookChanged = bitSevenChanged && (usesBitSeven(wanted) || usesBitSeven(shown_.at(row, col)));
            if (!everyCell && !lookChanged && looksSame(shown_.at(row, col), wanted, bitSevenOf(iceColours_))) continue;
            moveTo({row, col}, display, out);
            put(head_, wanted, out);
            shown_.at(row, col) = wanted;
        }
    }
    placeCursor(display, out);
}

void TerminalRenderer::beginFullFrame(std::string& out) {
    out += "\x1b[?25l";
    appendSgrReset(out, ClearAttribute);
    out += "\x1b[H\x1b[2J";
    for (auto& row : shown_.cells) row.fill({' ', ClearAttribute});
    known_ = true;
    head_ = {.cursor = {1, 1}, .pen = ClearAttribute};
    cursorVisible_ = false;
    shape_ = CursorShape::Unknown;
    drawFrame(out);
}

// A dark grey line around the display's cells shown where the terminal has room for it, so the
// edge of the 80 x 25 area can be seen; the head ends on the display's first cell.
void TerminalRenderer::drawFrame(std::string& out) {
    const Viewport& v = viewport_;
    TerminalPosition first = v.onTerminal({v.firstRow, 1});
    TerminalPosition last = v.onTerminal({v.lastRow, v.columns});
    bool top = first.row > 1, bottom = last.row < v.terminalRows;
    bool left = first.col > 1, right = last.col < v.terminalColumns;
    TerminalPosition at{1, 1};  // where CSI 2J left the cursor
    auto write = [&](TerminalPosition where, const std::string& glyphs, int cells) {
        appendCursorMove(out, at, where);
        out += glyphs;
        at = {where.row, std::min(where.col + cells, v.terminalColumns)};  // no wrap past the last column
    };
    if (top || bottom || left || right) {
        appendSgrChange(out, head_.pen, FrameAttribute);
        head_.pen = FrameAttribute;
    }
    std::string line;
    for (int col = 1; col <= v.columns; ++col) line += "─";
    int edgeCells = v.columns + (left ? 1 : 0) + (right ? 1 : 0);
    TerminalPosition edgeStart{0, left ? first.col - 1 : first.col};
    auto horizontal = [&](int row, std::string_view leftCorner, std::string_view rightCorner) {
        std::string edge = (left ? std::string(leftCorner) : "") + line + (right ? std::string(rightCorner) : "");
        write({row, edgeStart.col}, edge, edgeCells);
    };
    if (top) horizontal(first.row - 1, "┌", "┐");
    for (int row = first.row; row <= last.row; ++row) {
        if (left) write({row, first.col - 1}, "│", 1);
        if (right) write({row, last.col + 1}, "│", 1);
    }
    if (bottom) horizontal(last.row + 1, "└", "┘");
    appendCursorMove(out, at, first);
    head_.cursor = {v.firstRow, 1};
}

void TerminalRenderer::put(Head& head, const Cell& cell, std::string& out) const {
    if (!penFits(head.pen, cell, bitSevenOf(iceColours_))) {
        appendSgrChange(out, head.pen, cell.attribute, bitSevenOf(iceColours_));
        head.pen = cell.attribute;
    }
    if (isBlankGlyph(cell.character)) out += ' ';
    else out += cp437Glyph(cell.character);
    bool roomOnTheRight = viewport_.left + viewport_.columns - 1 < viewport_.terminalColumns;
    if (head.cursor.col < viewport_.columns || roomOnTheRight) ++head.cursor.col;
}

// Short gaps of cells the terminal already shows right are cheaper to write again
// than to jump over; everything left of the target is already right.
void TerminalRenderer::moveTo(TerminalPosition target, const Display& display, std::string& out) {
    if (head_.cursor == target) return;
    std::string jump;
    appendCursorMove(jump, viewport_.onTerminal(head_.cursor), viewport_.onTerminal(target));
    bool canRewrite = head_.cursor.row == target.row && head_.cursor.col < target.col &&
                      target.col - head_.cursor.col <= LongestRewrite;
    if (canRewrite) {
        Head trial = head_;
        std::string rewrite;
        while (trial.cursor.col < target.col) put(trial, display.at(target.row, trial.cursor.col), rewrite);
        const Cell& next = display.at(target.row, target.col);
        std::string penAfterRewrite, penAfterJump;
        appendPenFor(penAfterRewrite, trial.pen, next, bitSevenOf(iceColours_));
        appendPenFor(penAfterJump, head_.pen, next, bitSevenOf(iceColours_));
        if (rewrite.size() + penAfterRewrite.size() <= jump.size() + penAfterJump.size()) {
            out += rewrite;
            head_ = trial;
            return;
        }
    }
    out += jump;
    head_.cursor = target;
}

void TerminalRenderer::placeCursor(const Display& display, std::string& out) {
    if (!display.cursorVisible || !viewport_.showsRow(display.cursorRow)) {
        if (cursorVisible_) out += "\x1b[?25l";
        cursorVisible_ = false;
        return;
    }
    moveTo({display.cursorRow, display.cursorCol}, display, out);
    // Typing writes at the cursor next: have the pen ready for it there.
    std::uint8_t typed = display.typingAttribute.value_or(display.at(display.cursorRow, display.cursorCol).attribute);
    appendSgrChange(out, head_.pen, typed, bitSevenOf(iceColours_));
    head_.pen = typed;
    CursorShape shape = shapeOf(display);
    if (shape != shape_) out += shape == CursorShape::Underline ? "\x1b[3 q" : "\x1b[1 q";
    if (!cursorVisible_) out += "\x1b[?25h";
    shape_ = shape;
    cursorVisible_ = true;
}

}  // namespace pcs
