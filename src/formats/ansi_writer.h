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
// - The art's SAUCE record, when it has one, with the width, height and iCE flag;
//   a record made for art read without one only where the bytes would not read
//   back as the art without it.
// - Art read from ANSI and unchanged is written as the bytes it was read from.
// - A text file (.asc, .nfo, .diz) gets a line end after every row that does
//   not fill the 80 columns its readers wrap at, the last too, in the style its
//   bytes had (CR LF or LF), and no SAUCE record but one it was read with; its
//   width is kept by a first row written whole when no row reaches it.
#pragma once

#include <string>
#include <string_view>

#include "disk/sink_buffer.h"
#include "formats/art.h"

namespace pcs {

// Bytes that act in an ANSI file instead of showing their glyphs: TAB, LF, CR,
// 1Ah and ESC. BEL and BS are not among them: art viewers draw their glyphs.
inline constexpr std::string_view AnsiControlBytes{"\x09\x0A\x0D\x1A\x1B", 5};
bool isAnsiControlByte(std::uint8_t byte);

// What the file is to the programs that read it.
enum class AnsiFile {
    Art,        // .ans
    PlainText,  // .asc, .nfo and .diz: text that BBS programs read too
};

inline AnsiFile ansiFileOf(std::string_view path) {
    return isPcTextFileName(path) ? AnsiFile::PlainText : AnsiFile::Art;
}

// The first cell holding such a byte is the error, at its row and column;
// nothing is written then. `file` is what the bytes are to their readers.
ArtWrite writeAnsi(const Art& art);
ArtWrite writeAnsi(const Art& art, AnsiFile file);
// The same handed to `out` a row at a time; art read without a record is held
// whole, to learn whether it needs one.
ArtWrite writeAnsi(const ArtView& view, SinkBuffer& out, AnsiFile file = AnsiFile::Art);

// The SGR sequence that takes a terminal from one attribute to the next
// (empty when they are the same), in the form art viewers read: bold for the
// bright foregrounds, blink for bit 7.
std::string ansiAttributeChange(std::uint8_t from, std::uint8_t to);

}  // namespace pcs
