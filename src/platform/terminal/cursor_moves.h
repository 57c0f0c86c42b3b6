// The cheapest byte string that moves the terminal's cursor from one cell to
// another: an absolute CUP or relative moves (CR, LF, BS, CUU/CUD/CUF/CUB).
// Output post-processing is off, so LF only moves down and CR only to column 1.
#pragma once

#include <string>

namespace pcs {

struct TerminalPosition {
    int row = 1;  // 1-based
    int col = 1;
    friend bool operator==(const TerminalPosition&, const TerminalPosition&) = default;
};

void appendCursorMove(std::string& out, TerminalPosition from, TerminalPosition to);

}  // namespace pcs
