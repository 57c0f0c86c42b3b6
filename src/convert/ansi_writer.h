// The design as code page 437 text for BBSes and art viewers. Pure.
// Rows are trimmed and separated by CR LF. A row that fills all 80 columns gets
// no CR LF: the wrap at column 80 already moves to the next row, in a viewer
// that wraps at once and in a terminal that waits for the next character, and a
// CR LF on top of it would show an extra blank row. The row after it starts
// with at least one character, so that a waiting terminal wraps too; so does
// row 24, since viewers show a picture only as tall as its last character.
#pragma once

#include <optional>
#include <string>

#include "convert/sauce.h"
#include "disk/screen_file.h"

namespace pcs {

// Without a record: the text alone, no end-of-file byte either.
std::string designToAnsi(const ScreenFileRows& rows, const std::optional<SauceFields>& sauce);

}  // namespace pcs
