#include "platform/terminal/renderer.h"

#include "platform/cp437.h"
#include "platform/terminal/sgr.h"

namespace pcs {
namespace {

constexpr std::uint8_t ClearAttribute = 0x07;  // what CSI 2J leaves behind, set explicitly
constexpr int LongestRewrite = 8;              // past this, a cursor move is always cheaper

bool isBlankGlyph(std::uint8_t character) { return character == ' ' || character == 0 || character == 255; }

// Two cells look alike: same glyph and colours, or both blank on the same background.
bool looksSame(const Cell& a, const Cell& b) {
    if (isBlankGlyph(a.character) && isBlankGlyph(b.character))
        return backgroundOf(a.attribute) == backgroundOf(b.attribute);
    return a == b;
}

CursorShape shapeOf(const Display& display) {
    return display.cursorStart >= 5 ? CursorShape::Underline : CursorShape::Block;  // scan lines 6-7 or 7-7
}

// Whether the pen can write this cell as it is; a blank needs only the right background.
bool penFits(std::uint8_t pen, const Cell& cell) {
    if (isBlankGlyph(cell.character)) return backgroundOf(pen) == backgroundOf(cell.attribute);
    return pen == cell.attribute;
}

void appendPenFor(std::string& out, std::uint8_t pen, const Cell& cell) {
    if (!penFits(pen, cell)) appendSgrChange(out, pen, cell.attribute);
}

}  // namespace

void TerminalRenderer::render(const Display& display, FrameKind kind, std::string& out) {
    if (kind == FrameKind::Full || !known_) beginFullFrame(out);
    for (int row = 1; row <= ScreenRows; ++row) {
        if (shown_.cells[row - 1] == display.cells[row - 1]) continue;  // most rows of a keystroke
        for (int col = 1; col <= ScreenColumns; ++col) {
            const Cell& wanted = display.at(row, col);
            if (looksSame(shown_.at(row, col), wanted)) continue;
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
}

void TerminalRenderer::put(Head& head, const Cell& cell, std::string& out) const {
    if (!penFits(head.pen, cell)) {
        appendSgrChange(out, head.pen, cell.attribute);
        head.pen = cell.attribute;
    }
    if (isBlankGlyph(cell.character)) out += ' ';
    else out += cp437Glyph(cell.character);
    if (head.cursor.col < ScreenColumns || terminalColumns_ > ScreenColumns) ++head.cursor.col;
}

// Short gaps of cells the terminal already shows right are cheaper to write again
// than to jump over; everything left of the target is already right.
void TerminalRenderer::moveTo(TerminalPosition target, const Display& display, std::string& out) {
    if (head_.cursor == target) return;
    std::string jump;
    appendCursorMove(jump, head_.cursor, target);
    bool canRewrite = head_.cursor.row == target.row && head_.cursor.col < target.col &&
                      target.col - head_.cursor.col <= LongestRewrite;
    if (canRewrite) {
        Head trial = head_;
        std::string rewrite;
        while (trial.cursor.col < target.col) put(trial, display.at(target.row, trial.cursor.col), rewrite);
        const Cell& next = display.at(target.row, target.col);
        std::string penAfterRewrite, penAfterJump;
        appendPenFor(penAfterRewrite, trial.pen, next);
        appendPenFor(penAfterJump, head_.pen, next);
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
    if (!display.cursorVisible) {
        if (cursorVisible_) out += "\x1b[?25l";
        cursorVisible_ = false;
        return;
    }
    moveTo({display.cursorRow, display.cursorCol}, display, out);
    // Typing writes at the cursor next: have the pen ready for it there.
    std::uint8_t attributeThere = display.at(display.cursorRow, display.cursorCol).attribute;
    appendSgrChange(out, head_.pen, attributeThere);
    head_.pen = attributeThere;
    CursorShape shape = shapeOf(display);
    if (shape != shape_) out += shape == CursorShape::Underline ? "\x1b[3 q" : "\x1b[1 q";
    if (!cursorVisible_) out += "\x1b[?25h";
    shape_ = shape;
    cursorVisible_ = true;
}

}  // namespace pcs
