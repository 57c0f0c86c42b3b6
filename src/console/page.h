// Pages of fixed text shown over a window (the title and help pages): their
// lines as data, written with cell output, and the wait for the key that ends
// a page.
#pragma once

#include <span>
#include <string_view>

#include "console/screen.h"

namespace pcs {

// One line of a page: its row and its text as it looks (UTF-8 glyphs of code
// page 437), leading and trailing blanks included.
struct PageLine {
    int row;
    std::string_view text;
};

// The program's windows and pages are yellow on blue (attribute 1Eh).
inline constexpr int PageForeground = 14;
inline constexpr int PageBackground = 1;

// fastPrint of every line from its row and the page's column, yellow on blue.
void printPageLines(Screen& screen, std::span<const PageLine> lines, int column);

}  // namespace pcs
