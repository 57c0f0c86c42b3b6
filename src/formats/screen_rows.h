// The screen file's 24 rows of 80 characters as art, and back: the cells in
// 07h, since a screen file holds characters only. Pure.
#pragma once

#include "disk/screen_file.h"
#include "formats/art.h"

namespace pcs {

Art artFromScreenRows(const ScreenFileRows& rows);
// The top left 80x24 cells' characters, blanks where the art is smaller.
ScreenFileRows screenRowsFromArt(const Art& art);

}  // namespace pcs
