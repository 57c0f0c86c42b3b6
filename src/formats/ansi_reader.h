// Reading ANSI art as art viewers show it: code page 437 (or UTF-8) text with
// the escape sequences of ANSI.SYS, laid out on a page as wide as SAUCE says
// (else 80) and as tall as the art. Pure, one pass over the bytes, memory
// bounded by the art's size, never by a number the file gives.
// - Encoding: code page 437, or UTF-8 when the text is valid UTF-8, has a
//   character beyond ASCII that code page 437 has and no SAUCE record; a
//   character without a code page 437 glyph is '?'. A UTF-8 glyph of the
//   control range (◙, ←) is that byte's glyph, never a control. A character
//   code page 437 lacks is the glyph nearest to it (▔ as ▀), else '?'; one
//   warning counts them and places the first.
// - Text: LF ends a line; CR goes back to the first column; a tab moves to the
//   next multiple of 8 columns; every other byte, control bytes included, shows
//   its glyph. The line wraps after the last column; 1Ah and the SAUCE record
//   end the art.
// - Sequences: SGR (colours, bold, blink or bright backgrounds with iCE colours,
//   inverse, 256 colours and 24-bit colours to the nearest of the 16), cursor
//   moves (A B C D E F G H f), save and restore (s u), erase (J K) with blanks
//   in the pen's colours, as ANSI.SYS erases (ESC[2J starts the page again, on
//   that blank; ESC[1J gives the whole rows above the page's blank); modes (h l)
//   and the rest are skipped whole, as viewers skip them.
// - The art is as tall as its lowest character, at most LargestArtHeight rows
//   (and, when asked, as wide as its widest row); the rows past it refused or
//   cut with a warning.
#pragma once

#include <string_view>

#include "formats/art.h"

namespace pcs {

enum class AnsiEncoding { Detect, Cp437, Utf8 };

// How the text is laid out in rows.
enum class AnsiLayout {
    // As art viewers show it: a row wraps as soon as its last column is written,
    // and the art is as tall as its lowest character.
    Viewer,
    // As a terminal shows UTF-8 ANSI (ansi-utf8), which has no SAUCE to size it:
    // - without a SAUCE width the page is as wide as its widest row, up to
    //   LargestArtWidth (defaultWidth when nothing is written on it);
    // - a row that fills the width wraps only when another character comes, so
    //   CR LF after it starts the next row, not a blank one;
    // - every LF ends a row: blank rows at the bottom count;
    // - without a SAUCE record bit 7 is a bright background when the art sets
    //   one (SGR 100-107), else blink;
    // - a SAUCE record counts only after a 1Ah byte, which UTF-8 ANSI text never
    //   holds (its glyph is →): text that looks like one is text.
    Terminal,
};

struct AnsiReadOptions {
    int defaultWidth = 80;  // without a SAUCE width
    AnsiEncoding encoding = AnsiEncoding::Detect;
    // What viewers skip (an unknown or cut-off sequence, a colour code without a
    // PC form, a character without a glyph) is an error at its line and column.
    bool strict = false;
    // As wide as the widest row written, up to the width: a FILE_ID.DIZ, which
    // viewers show no wider than its text.
    bool narrowToArt = false;
    AnsiLayout layout = AnsiLayout::Viewer;
    Strictness rowsPastLargest = Strictness::Refuse;  // Lossy: cut them, with a warning
};

ArtRead readAnsi(std::string_view bytes, const AnsiReadOptions& options);

}  // namespace pcs
