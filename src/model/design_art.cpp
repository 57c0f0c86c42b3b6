#include "model/design_art.h"

#include <utility>

namespace pcs {

Art designArt(const Design& design, const std::string& date) {
    Art art = design.canvas().art;
    if (!art.sauce) art.sauce = Sauce{.onlyWhereNeeded = design.canvas().source == CanvasSource::ArtFile};
    art.sauce->date = date;
    return art;
}

void takeArt(Design& design, Art art, std::string from, std::string to) {
    design.replaceAll(std::move(art), CanvasSource::ArtFile, std::move(from), std::move(to));
}

}  // namespace pcs
