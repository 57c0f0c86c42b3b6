// The design as art files hold it, both ways. A design read from an art file is
// that art: its size, SAUCE record, palette and font, with the 80 x 24 cells
// the editor shows and edits at its top left. The cells beyond are kept as
// they were read and written back by every save to an art format.
#pragma once

#include <optional>
#include <string>

#include "formats/art.h"
#include "model/design.h"

namespace pcs {

struct ArtSize {
    int width;
    int height;
    bool operator==(const ArtSize&) const = default;
};

// The size of designArt's art, found without making it.
ArtSize designArtSize(const Design& design);

// The design's cells and iCE setting in the art it was read from (or in 80 x 24
// blanks), and that art's SAUCE record (or a blank one, for art read without
// one written only where needed) dated `date` (CCYYMMDD). The art keeps its size unless a cell of the design outside it
// is not blank: then it grows to the design's 80 columns or 24 rows.
Art designArt(const Design& design, const std::string& date);

// Takes the art into the design, as a load of the file `to` over that of
// `from` (Design::replaceAll): its top-left 80 x 24 cells become the design's,
// the whole art its loadedArt.
void takeArt(Design& design, Art art, std::string from, std::string to);

// "rows 25-50", "cols 81-160" or both: the cells of the art the design does
// not show; nothing when it shows them all.
std::optional<std::string> unseenCells(const Art& art);
// The same for the design's art.
std::optional<std::string> unseenCells(const Design& design);

}  // namespace pcs
