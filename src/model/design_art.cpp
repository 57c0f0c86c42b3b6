#include "model/design_art.h"

#include <utility>

namespace pcs {

std::optional<Sauce> designSauce(const Design& design, const std::string& date) {
    const Canvas& canvas = design.canvas();
    std::optional<Sauce> record = canvas.art.sauce;
    if (!record) record = Sauce{.onlyWhereNeeded = canvas.source == CanvasSource::ArtFile};
    record->date = date;
    return record;
}

Art designArt(const Design& design, const std::string& date) {
    Art art = design.canvas().art;
    art.sauce = designSauce(design, date);
    return art;
}

void takeArt(Design& design, Art art, std::string from, std::string to) {
    design.replaceAll(std::move(art), CanvasSource::ArtFile, std::move(from), std::move(to));
}

}  // namespace pcs
