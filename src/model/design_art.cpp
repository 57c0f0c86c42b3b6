#include "model/design_art.h"

#include <utility>

namespace pcs {

Art designArt(const Design& design, const std::string& date) {
    Art art = blankArt(DesignColumns, DesignRows);
    for (int r = 1; r <= DesignRows; ++r)
        for (int c = 1; c <= DesignColumns; ++c) art.at(r, c) = design.cell(r, c);
    art.iceColours = design.iceColours();
    art.sauce = design.sauce.value_or(Sauce{});
    art.sauce->date = date;
    return art;
}

std::optional<std::string> takeArt(Design& design, const Art& art, std::string from, std::string to) {
    if (art.height > DesignRows) return "more than 24 rows";
    if (art.width > DesignColumns) return "over 80 columns";
    DesignCells cells;
    cells.cells.fill({BlankCharacter, PlainAttribute});
    for (int r = 1; r <= art.height; ++r)
        for (int c = 1; c <= art.width; ++c) cells.at(r, c) = art.at(r, c);
    cells.iceColours = art.iceColours;
    design.replaceAll(cells, std::move(from), std::move(to));
    design.sauce = art.sauce;
    return std::nullopt;
}

}  // namespace pcs
