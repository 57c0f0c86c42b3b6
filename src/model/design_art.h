// The design as art files hold it, both ways: an 80 x 24 Art of its cells with
// the SAUCE record it was loaded with, and an Art taken into the design.
#pragma once

#include <optional>
#include <string>

#include "formats/art.h"
#include "model/design.h"

namespace pcs {

// The design's cells and iCE setting, and its SAUCE record (the one it was
// loaded with, or a blank one) dated `date` (CCYYMMDD).
Art designArt(const Design& design, const std::string& date);

// Takes the art's cells, iCE setting and SAUCE record into the design, as a
// load of the file `to` over that of `from` (Design::replaceAll). Art the design
// cannot hold is refused, the design left as it was: the reason is returned.
std::optional<std::string> takeArt(Design& design, const Art& art, std::string from, std::string to);

}  // namespace pcs
