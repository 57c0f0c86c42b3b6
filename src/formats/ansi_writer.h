// ANSI art files: code page 437 bytes with SGR colour codes, as BBSes and art
// viewers show them. Pure.
// - Rows are trimmed of blanks in the plain attribute and separated by CR LF. A
//   row that fills the art's width gets no CR LF: the wrap at the last column
//   already moves to the next row, in a viewer that wraps at once and in a
//   terminal that waits for the next character, and a CR LF on top of it would
//   show an extra blank row. The row after it starts with at least one
//   character, so that a waiting terminal wraps too; so does the last row,
//   since viewers show a picture only as tall as its last character.
// - An SGR sequence only where the attribute changes, a reset at the end.
// - The art's SAUCE record, when it has one, with the width, height and iCE flag.
#pragma once

#include <string>

#include "disk/sink_buffer.h"
#include "formats/art.h"

namespace pcs {

// Bytes that act in an ANSI file instead of showing their glyphs: BEL, BS, TAB,
// LF, CR, 1Ah and ESC.
bool isAnsiControlByte(std::uint8_t byte);

// The first cell holding such a byte is the error, at its row and column.
ArtWrite writeAnsi(const Art& art);
// The same handed to `out` a row at a time; nothing is appended when refused.
ArtWrite writeAnsi(const Art& art, SinkBuffer& out);

// The SGR sequence that takes a terminal from one attribute to the next
// (empty when they are the same), in the form art viewers read: bold for the
// bright foregrounds, blink for bit 7.
std::string ansiAttributeChange(std::uint8_t from, std::uint8_t to);

}  // namespace pcs
