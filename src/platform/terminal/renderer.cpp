#include "platform/terminal/renderer.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string_view>
#include <vector>

#include "platform/beside_labels.h"
#include "platform/cp437.h"
#include "platform/pc_attribute.h"
#include "platform/terminal/frame_shifts.h"
#include "platform/terminal/sgr.h"

namespace pcs {
namespace {

constexpr std::uint8_t ClearAttribute = 0x07;  // what CSI 2J leaves behind, set explicitly
constexpr int LongestRewrite = 8;              // past this, a cursor move is always cheaper
constexpr std::uint8_t FrameAttribute = 0x08;  // dark grey on black
constexpr int ShiftSequenceBytes = 8;          // a cursor move and CSI n @ or CSI n P, about
constexpr int ScrollSequenceBytes = 24;        // CSI t;b r, a move to its edge, CSI r and a move back
constexpr int FarthestCellShift = 8;           // a view or a block moved by a few columns
constexpr Cell ScrolledInBlank{' ', ClearAttribute};
constexpr std::uint8_t BesideLabelsAttribute = 0x07;  // as the label line's key numbers

// Two cells look alike: same glyph and colours, or both blank on the same background.
bool looksSame(const Cell& a, const Cell& b, BitSeven bitSeven) {
    if (showsBlank(a.character) && showsBlank(b.character))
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
    if (showsBlank(cell.character))
        return shownBackgroundOf(pen, bitSeven) == shownBackgroundOf(cell.attribute, bitSeven);
    return pen == cell.attribute;
}

void appendPenFor(std::string& out, std::uint8_t pen, const Cell& cell, BitSeven bitSeven) {
    if (!penFits(pen, cell, bitSeven)) appendSgrChange(out, pen, cell.attribute, bitSeven);
}

// What insert and delete character (ICH at `at`, or DCH) leave in a row that ends at the
// terminal's last column: cells moved right (lost past the edge) or left, blanks in the pen.
void insertCells(std::span<Cell> row, int at, int count, Cell blank) {
    std::copy_backward(row.begin() + at, row.end() - count, row.end());
    std::fill(row.begin() + at, row.begin() + at + count, blank);
}
void deleteCells(std::span<Cell> row, int at, int count, Cell blank) {
    std::copy(row.begin() + at + count, row.end(), row.begin() + at);
    std::fill(row.end() - count, row.end(), blank);
}

// A row's cells as they look, for telling rows apart quickly: a blank by its background only.
std::uint64_t lookOfRow(std::span<const Cell> row, BitSeven bitSeven) {
    std::uint64_t hash = 14695981039346656037ULL;  // FNV-1a
    for (const Cell& cell : row) {
        std::uint16_t look = showsBlank(cell.character)
                                 ? static_cast<std::uint16_t>(0x10000 - 1 - shownBackgroundOf(cell.attribute, bitSeven))
                                 : static_cast<std::uint16_t>(cell.character << 8 | cell.attribute);
        hash = (hash ^ look) * 1099511628211ULL;
    }
    return hash;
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
    if (shown_.rows() != display.rows() || shown_.columns() != display.columns()) {
        shown_.cells = Display::blankCells(display.rows(), display.columns());
        known_ = false;
    }
    bool full = kind == FrameKind::Full || !known_;
    if (full) beginFullFrame(out);
    bool everyCell = full && !clearPaintsBackground_;  // the clear left the terminal's own background
    // Bit 7 read anew: the cells that use it look different, and so may the pen.
    const bool bitSevenChanged = !full && display.iceColours != iceColours_;
    iceColours_ = display.iceColours;
    if (bitSevenChanged && (head_.pen & 0x80) != 0) appendSgrReset(out, head_.pen, bitSevenOf(iceColours_));
    // Where erasing leaves the terminal's own background, what a scroll or a shift
    // uncovers could not be known.
    const bool shifts = !full && !bitSevenChanged && clearPaintsBackground_;
    if (shifts) shiftRows(display, out);
    for (int row = viewport_.firstRow; row <= viewport_.lastRow; ++row) {
        if (!everyCell && !bitSevenChanged && shown_.cells[row - 1] == display.cells[row - 1])
            continue;  // most rows of a keystroke
        if (shifts) shiftCells(display, row, out);
        for (int col = 1; col <= viewport_.columns; ++col) {
            const Cell& wanted = display.at(row, col);
            const bool lookChanged = bitSevenChanged && (usesBitSeven(wanted) || usesBitSeven(shown_.at(row, col)));
            if (!everyCell && !lookChanged && looksSame(shown_.at(row, col), wanted, bitSevenOf(iceColours_))) continue;
            moveTo({row, col}, display, out);
            put(head_, wanted, out);
            shown_.at(row, col) = wanted;
        }
    }
    drawBesideLabels(display.besideLabels, out);
    placeCursor(display, out);
}

// The text beside the label row, right of the frame, where the terminal has room:
// only the characters that changed.
void TerminalRenderer::drawBesideLabels(const std::string& whole, std::string& out) {
    const Viewport& v = viewport_;
    const int room = v.terminalColumns - (v.left + v.columns);  // the frame's edge, a blank, the text
    const int row = v.lastRow;
    if (room < 3 || v.onTerminal({row, 1}).row > v.terminalRows) return;
    const auto cells = static_cast<std::size_t>(room - 2);
    const std::string_view text = besideLabelsFitting(whole, cells);
    for (std::size_t i = 0; i < cells && (i < text.size() || i < shownBeside_.size()); ++i) {
        const char wanted = i < text.size() ? text[i] : ' ';
        const char shown = i < shownBeside_.size() ? shownBeside_[i] : ' ';
        if (wanted == shown) continue;
        const int column = v.columns + 3 + static_cast<int>(i);
        if (head_.cursor != TerminalPosition{row, column}) jumpTo({row, column}, out);
        if (head_.pen != BesideLabelsAttribute) appendSgrChange(out, head_.pen, BesideLabelsAttribute);
        head_.pen = BesideLabelsAttribute;
        out += wanted;
        head_.cursor = {row, std::min(column + 1, v.terminalColumns - v.left + 1)};  // no wrap past the last column
    }
    shownBeside_ = text;
}

bool TerminalRenderer::rowsEndAtTheTerminalsEdge() const {
    return viewport_.left + viewport_.columns - 1 == viewport_.terminalColumns;
}

void TerminalRenderer::jumpTo(TerminalPosition target, std::string& out) {
    appendCursorMove(out, viewport_.onTerminal(head_.cursor), viewport_.onTerminal(target));
    head_.cursor = target;
}

// Rows that the new frame has at another height are moved there by the terminal:
// a scroll region around them and its scroll up (SU) or down (SD). The rows it
// uncovers are blank in light grey on black, as a clear leaves them.
void TerminalRenderer::shiftRows(const Display& display, std::string& out) {
    const Viewport& v = viewport_;
    const int count = v.lastRow - v.firstRow + 1;
    const BitSeven bitSeven = bitSevenOf(iceColours_);
    int rowsChanged = 0;
    for (int row = v.firstRow; row <= v.lastRow; ++row)
        rowsChanged += shown_.cells[row - 1] == display.cells[row - 1] ? 0 : 1;
    if (rowsChanged < 2) return;  // a scroll puts at most one row right: no cheaper than writing it
    auto shownRow = [&](int index) {
        return std::span<const Cell>(shown_.cells[v.firstRow + index - 1]).first(v.columns);
    };
    auto wantedRow = [&](int index) {
        return std::span<const Cell>(display.cells[v.firstRow + index - 1]).first(v.columns);
    };
    std::vector<std::uint64_t> shownLooks(count), wantedLooks(count);
    std::vector<int> wrong(count);  // cells of each row the terminal shows wrong now
    for (int i = 0; i < count; ++i) {
        shownLooks[i] = lookOfRow(shownRow(i), bitSeven);
        wantedLooks[i] = lookOfRow(wantedRow(i), bitSeven);
        for (int c = 0; c < v.columns; ++c) wrong[i] += looksSame(shownRow(i)[c], wantedRow(i)[c], bitSeven) ? 0 : 1;
    }
    const bool sideFrame = v.left > 1 || v.left + v.columns - 1 < v.terminalColumns;
    auto uncovered = [&](const Shift& shift) {
        return shift.by > 0 ? std::pair(shift.first - shift.by, shift.first - 1)
                            : std::pair(shift.last + 1, shift.last - shift.by);
    };
    auto matches = [&](int to, int from) {
        if (wantedLooks[to] != shownLooks[from]) return false;
        auto wanted = wantedRow(to), shown = shownRow(from);
        for (int c = 0; c < v.columns; ++c)
            if (!looksSame(shown[c], wanted[c], bitSeven)) return false;
        return true;
    };
    auto cost = [&](const Shift& shift) {
        int bytes = ScrollSequenceBytes;
        auto [first, last] = uncovered(shift);
        for (int i = first; i <= last; ++i) {
            for (int c = 0; c < v.columns; ++c)
                bytes += (looksSame(ScrolledInBlank, wantedRow(i)[c], bitSeven) ? 0 : 1) -
                         (looksSame(shownRow(i)[c], wantedRow(i)[c], bitSeven) ? 0 : 1);
            if (sideFrame) bytes += 8;
        }
        return bytes;
    };
    std::optional<Shift> shift = bestShift(
        count, count - 1, 0, matches, [&](int to) { return wrong[to]; }, cost);
    if (!shift) return;
    const int moved = std::abs(shift->by);
    const int top = shift->by > 0 ? shift->first - shift->by : shift->first;
    const int bottom = shift->by > 0 ? shift->last : shift->last + moved;
    // Uncovered rows take the pen's background where the terminal erases in it.
    appendSgrChange(out, head_.pen, ClearAttribute, bitSeven);
    head_.pen = ClearAttribute;
    const int terminalTop = v.onTerminal({v.firstRow + top, 1}).row,
              terminalBottom = v.onTerminal({v.firstRow + bottom, 1}).row;
    out += "\x1b[" + std::to_string(terminalTop) + ';' + std::to_string(terminalBottom) + 'r';
    // Index at the region's foot or reverse index at its head, which every terminal of the
    // family knows (the Linux console has no SU and SD); setting the region homed the cursor.
    if (shift->by > 0) {
        appendCursorMove(out, {1, 1}, {terminalTop, 1});
        for (int i = 0; i < moved; ++i) out += "\x1bM";
    } else {
        appendCursorMove(out, {1, 1}, {terminalBottom, 1});
        out += std::string(static_cast<std::size_t>(moved), '\n');
    }
    out += "\x1b[r";  // the whole screen again; like setting the region, it homes the cursor
    head_.cursor = {1 - v.top + v.firstRow, 2 - v.left};
    auto& rows = shown_.cells;
    auto regionBegin = rows.begin() + (v.firstRow - 1 + top), regionEnd = rows.begin() + (v.firstRow + bottom);
    if (shift->by > 0) std::copy_backward(regionBegin, regionEnd - moved, regionEnd);
    else std::copy(regionBegin + moved, regionEnd, regionBegin);
    auto [first, last] = uncovered(*shift);
    for (int i = first; i <= last; ++i) {
        std::ranges::fill(rows[static_cast<std::size_t>(v.firstRow + i - 1)], ScrolledInBlank);
        if (sideFrame) drawSideFrame(v.firstRow + i, out);
    }
}

// The frame's edges beside a display row that a scroll left blank.
void TerminalRenderer::drawSideFrame(int row, std::string& out) {
    const Viewport& v = viewport_;
    appendSgrChange(out, head_.pen, FrameAttribute);
    head_.pen = FrameAttribute;
    if (v.left > 1) {
        jumpTo({row, 0}, out);
        out += "│";
        head_.cursor = {row, 1};
    }
    if (v.left + v.columns - 1 < v.terminalColumns) {
        jumpTo({row, v.columns + 1}, out);
        out += "│";
        head_.cursor = {row, std::min(v.columns + 2, v.terminalColumns - v.left + 1)};  // no wrap past the last column
    }
}

// Cells of a row that the new frame has further right or left are moved there by the
// terminal: insert character (ICH) before them, or delete character (DCH), and the
// cells after them put back with the other one where that saves writing them.
void TerminalRenderer::shiftCells(const Display& display, int row, std::string& out) {
    const int columns = viewport_.columns;
    const BitSeven bitSeven = bitSevenOf(iceColours_);
    std::span<Cell> shown = std::span<Cell>(shown_.cells[row - 1]).first(columns);
    std::span<const Cell> wanted = std::span<const Cell>(display.cells[row - 1]).first(columns);
    // Where the display's rows stop short of the terminal's last column, the frame and
    // the terminal's cells beyond stay put: a delete at the display's edge before an
    // insert (the blanks it pulls in are pushed off the terminal's edge again), or
    // an insert there after a delete.
    const bool atTheEdge = rowsEndAtTheTerminalsEdge();
    const Cell blank{' ', head_.pen};
    auto wrongIn = [&](std::span<const Cell> cells) {
        int wrong = 0;
        for (int c = 0; c < columns; ++c) wrong += looksSame(cells[c], wanted[c], bitSeven) ? 0 : 1;
        return wrong;
    };
    const int wrongNow = wrongIn(shown);
    if (wrongNow <= ShiftSequenceBytes) return;
    struct Outcome {
        std::vector<Cell> cells;
        int cost;
        bool putsBack;
    };
    // The row after the shift, with or without the cells after the run put back.
    auto outcome = [&](const Shift& shift, bool putBack) {
        Outcome result{.cells = std::vector<Cell>(static_cast<std::size_t>(columns)),
                       .cost = ShiftSequenceBytes * (atTheEdge ? 1 : 2),
                       .putsBack = putBack};
        std::span<Cell> cells = std::span<Cell>(result.cells).first(columns);
        std::copy(shown.begin(), shown.end(), cells.begin());
        const int moved = std::abs(shift.by);
        if (shift.by > 0) insertCells(cells, shift.first - shift.by, moved, blank);
        else deleteCells(cells, shift.first, moved, blank);
        if (putBack) {
            if (shift.by > 0) deleteCells(cells, shift.last + 1, moved, blank);
            else insertCells(cells, shift.last + 1, moved, blank);
            result.cost += ShiftSequenceBytes;
        }
        result.cost += wrongIn(cells);
        return result;
    };
    auto bestOutcome = [&](const Shift& shift) {
        Outcome alone = outcome(shift, false);
        if (!atTheEdge) return alone;
        if (shift.last + 1 + std::abs(shift.by) > columns) return alone;
        Outcome putBack = outcome(shift, true);
        return putBack.cost < alone.cost ? putBack : alone;
    };
    auto matches = [&](int to, int from) { return looksSame(shown[from], wanted[to], bitSeven); };
    auto worth = [&](int to) { return looksSame(shown[to], wanted[to], bitSeven) ? 0 : 1; };
    // worth - cost is what the shift saves: the cells wrong now less those wrong after, and its bytes.
    auto cost = [&](const Shift& shift) {
        int runWorth = 0;
        for (int c = shift.first; c <= shift.last; ++c) runWorth += worth(c);
        return runWorth - (wrongNow - bestOutcome(shift).cost);
    };
    std::optional<Shift> shift = bestShift(columns, FarthestCellShift, 0, matches, worth, cost);
    if (!shift) return;
    const Outcome chosen = bestOutcome(*shift);
    const int moved = std::abs(shift->by);
    const std::string count = moved == 1 ? std::string() : std::to_string(moved);
    auto insertAt = [&](int index) { jumpTo({row, index + 1}, out), out += "\x1b[" + count + '@'; };
    auto deleteAt = [&](int index) { jumpTo({row, index + 1}, out), out += "\x1b[" + count + 'P'; };
    if (!atTheEdge && shift->by > 0) deleteAt(columns - moved);
    if (shift->by > 0) insertAt(shift->first - shift->by);
    else deleteAt(shift->first);
    if (!atTheEdge && shift->by < 0) insertAt(columns - moved);
    if (chosen.putsBack) {
        if (shift->by > 0) deleteAt(shift->last + 1);
        else insertAt(shift->last + 1);
    }
    std::copy(chosen.cells.begin(), chosen.cells.begin() + columns, shown.begin());
}

void TerminalRenderer::beginFullFrame(std::string& out) {
    out += "\x1b[?25l";
    appendSgrReset(out, ClearAttribute);
    out += "\x1b[H\x1b[2J";
    for (auto& row : shown_.cells) std::ranges::fill(row, Cell{' ', ClearAttribute});
    shownBeside_.clear();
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
    if (showsBlank(cell.character)) out += ' ';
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
    bool canRewrite = head_.cursor.row == target.row && head_.cursor.col >= 1 && head_.cursor.col < target.col &&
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
