// The design as art files hold it, both ways. A design read from an art file
// holds that art whole (its size, SAUCE record, palette and font), and every
// save to an art format writes it back whole.
#pragma once

#include <optional>
#include <string>

#include "formats/art.h"
#include "model/design.h"

namespace pcs {

// The SAUCE record a save writes beside the design's art: its own (or a blank
// one, for art read without one written only where needed) dated `date`
// (CCYYMMDD). A save writes ArtView(design.canvas().art, record): the cells are
// not copied for it.
std::optional<Sauce> designSauce(const Design& design, const std::string& date);
// The design's art whole with that record, as a copy.
Art designArt(const Design& design, const std::string& date);

// Takes the art into the design, as a load of the file `to` over that of
// `from` (Design::replaceAll).
void takeArt(Design& design, Art art, std::string from, std::string to);

}  // namespace pcs
