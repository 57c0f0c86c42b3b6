// The design as art files hold it, both ways. A design read from an art file
// holds that art whole, its size, SAUCE record, palette and font; the editor
// reaches its top-left 80 x 24 cells, and the cells beyond are written back as
// they were read by every save to an art format.
#pragma once

#include <optional>
#include <string>

#include "formats/art.h"
#include "model/design.h"

namespace pcs {

// The size of designArt's art, found without making it.
ArtSize designArtSize(const Design& design);

// The design's cells and iCE setting as the art it was read from (or as 80 x 24
// blanks), with its SAUCE record (or a blank one) dated `date` (CCYYMMDD). The
// art keeps its size unless a cell of the design outside it is not blank: then
// it grows to the reached 80 columns or 24 rows.
Art designArt(const Design& design, const std::string& date);

// Takes the art into the design, as a load of the file `to` over that of
// `from` (Design::replaceAll).
void takeArt(Design& design, Art art, std::string from, std::string to);

// "rows 25-50", "cols 81-160" or both: the cells of art of this size the
// editor does not reach; nothing when it reaches them all.
std::optional<std::string> unseenCells(ArtSize size);
// The same for the design's art.
std::optional<std::string> unseenCells(const Design& design);

}  // namespace pcs
