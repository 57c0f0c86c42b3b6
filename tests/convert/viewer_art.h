// ANSI art made for the comparison with the art viewer, from a seeded generator
// and by hand: text, line ends, tabs from a tab stop, SGR 0, 1, 5, 7, 27, 30-37
// and 40-47, cursor moves, save and restore, a clear, modes, zero and control
// bytes, at 40, 80 and 132 columns and 500 rows, code page 437 that is valid
// UTF-8 by chance, and a FILE_ID.DIZ. It keeps to what the viewer
// reads as ANSI.SYS does: it reads only the first 14 bytes of a sequence, adds
// bold and blink again when given twice, and draws 256-colour and 24-bit forms
// otherwise, so those are left out.
#pragma once

#include <string>
#include <vector>

namespace pcs::testing {

struct ViewerCase {
    const char* name;  // a file name ending in .ans (or .diz)
    std::string bytes;
};

std::vector<ViewerCase> viewerCases();

}  // namespace pcs::testing
