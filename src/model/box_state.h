// The pending box mark and the characters a box is drawn with.
#pragma once

#include <string>

#include "platform/line_glyphs.h"

namespace pcs {

// Six one-character strings; an empty member draws nothing.
using BoxChars = BoxSet<std::string>;

struct BoxState {
    int PendingBoxType = 0;  // 0 none, 1 single, 2 double, 3 special
    int BoxMarkRow = 0, BoxMarkCol = 0;
    int BoxEndRow = 0, BoxEndCol = 0;
    BoxChars BoxCharSet;
};

}  // namespace pcs
