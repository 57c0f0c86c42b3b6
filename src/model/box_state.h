// The pending box mark and the characters a box is drawn with.
#pragma once

#include <string>

namespace pcs {

// Six one-character strings; an empty member draws nothing.
struct BoxChars {
    std::string UL, UR, LL, LR, HS, VS;
};

struct BoxState {
    int PendingBoxType = 0;  // 0 none, 1 single, 2 double, 3 special
    int BoxMarkRow = 0, BoxMarkCol = 0;
    int BoxEndRow = 0, BoxEndCol = 0;
    BoxChars BoxCharSet;
};

}  // namespace pcs
