// The typing of one answer line at the cursor, in a field that scrolls.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/platform.h"

namespace pcs {

struct Editor;

struct LineField {
    // The last column the cursor may stand on; the echo ends one column before it.
    int lastColumn = ScreenColumns;
    // The most characters taken; 0: as many as the field shows (it never scrolls).
    std::size_t longest = 0;
    // Shown at the start and ended by the first typed character, which takes its
    // place; Backspace edits it, Esc clears it, Enter takes it as it stands.
    std::string preset;
    // Null: characters 32-255 are taken, other keys ignored. Otherwise only the
    // characters it accepts; any other character, and a character the terminal
    // sent without a glyph of its own, rings the bell.
    bool (*accepts)(std::uint8_t character) = nullptr;
    // Non-null: F1 ends the entry, the line as typed so far, and sets it.
    bool* helpAsked = nullptr;
};

// Characters echo as typed, pasted ones too; Backspace takes the last one back;
// Esc clears the line; Enter ends it, but a pasted line end never does (it is
// dropped, with one bell for the paste) and moves the cursor to column 1 of the next row
// (scrolling on row 24). Other control characters and extended keys are ignored.
// The entry stays on the row it started on, between the cursor's column and
// field.lastColumn: an answer longer than that shows its end behind a mark
// (answer_field.h), so the cursor is always in view; a key beyond `longest`
// rings the bell and is not taken.
// No trap catches a key while the line is typed (Keyboard::TrapsSuspended):
// function keys, arrows and the modes' user keys reach the entry as keys and
// are ignored, so no command runs over the prompt while it reads.
std::string readTypedLine(Editor& editor, const LineField& field = {});

}  // namespace pcs
