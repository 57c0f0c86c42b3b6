/*
 * Builds the move both ways, relative (rows, then columns) and absolute, and appends the one with
 * fewer bytes; the relative one wins a tie.
 */
#include "platform/terminal/cursor_moves.h"

#include <array>
#include <cstdlib>

namespace pcs {
namespace {

// CSI n <final>, with n left out when it is 1 (the default of every move).
std::string controlSequence(int count, char final) {
    std::string sequence = "\x1b[";
    if (count != 1) sequence += std::to_string(count);
    sequence += final;
    return sequence;
}

std::string absoluteMove(TerminalPosition to) {
    std::string sequence = "\x1b[";
    // The row may be left out only with the column: row 1, column 5 gives CSI 1;5H.
    if (to.row != 1 || to.col != 1) sequence += std::to_string(to.row);
    if (to.col != 1) sequence += ';' + std::to_string(to.col);
    return sequence + 'H';
}

// A tie goes to a. The result refers to an argument, so copy it before a temporary passed in dies.
const std::string& shorter(const std::string& a, const std::string& b) { return b.size() < a.size() ? b : a; }

std::string verticalMove(int rows) {
    // Four LFs tie with CSI 4B and are kept; five lose to CSI 5B.
    if (rows > 0) return shorter(std::string(static_cast<std::size_t>(rows), '\n'), controlSequence(rows, 'B'));
    if (rows < 0) return controlSequence(-rows, 'A');
    return {};
}

std::string horizontalMove(int fromCol, int toCol) {
    if (fromCol == toCol) return {};
    // From column 80 to 2, CR and CSI C take four bytes, CSI 78D five.
    std::string viaColumnOne = "\r";
    if (toCol > 1) viaColumnOne += controlSequence(toCol - 1, 'C');
    int columns = toCol - fromCol;
    std::string direct = columns > 0 ? controlSequence(columns, 'C')
                                     : shorter(std::string(static_cast<std::size_t>(-columns), '\b'),
                                               controlSequence(-columns, 'D'));
    return shorter(direct, viaColumnOne);
}

}  // namespace

void appendCursorMove(std::string& out, TerminalPosition from, TerminalPosition to) {
    if (from == to) return;
    std::string relative = verticalMove(to.row - from.row) + horizontalMove(from.col, to.col);
    out += shorter(relative, absoluteMove(to));
}

}  // namespace pcs
