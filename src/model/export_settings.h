// The settings of the programmer export. BeginString, EndString,
// LineNumber and LineStep live for the whole run; every export sets the others
// afresh. Only programmer_export.* writes them.
#pragma once

#include <cstdint>
#include <string>

namespace pcs {

struct ExportSettings {
    // Kept from one export to the next.
    std::string BeginString;      // put before each row; its first "^" becomes the row number
    std::string EndString;        // put after each row; the same
    std::int16_t LineNumber = 0;  // the number of the next line
    std::int16_t LineStep = 0;    // added to LineNumber after every row

    // Set by every export.
    bool BbsScreen = false;  // a BBS screen rather than a program export
    bool NumberLines = false;
    bool RightTrim = false;  // always on for a BBS screen
    bool QuoteLines = false;
    std::int16_t LineCounterOffset = 0;  // added to the row number that replaces "^"
    bool BeginHasCaret = false;          // BeginString holds a "^"; the line builder reads this, not the string
    bool EndHasCaret = false;            // the same for EndString
};

}  // namespace pcs
