#include "model/design_art.h"

#include <algorithm>
#include <utility>

namespace pcs {
namespace {

// The art at another size: cut, or grown with blanks.
Art resized(const Art& art, ArtSize size) {
    if (art.width == size.width && art.height == size.height) return art;
    Art out = blankArt(size.width, size.height);
    out.iceColours = art.iceColours;
    out.sauce = art.sauce;
    out.palette = art.palette;
    out.font = art.font;
    // Compressed still, but no row is the size it was read at.
    if (art.compression) out.compression = CompressedCells{};
    for (int r = 1; r <= std::min(art.height, size.height); ++r)
        for (int c = 1; c <= std::min(art.width, size.width); ++c) out.at(r, c) = art.at(r, c);
    return out;
}

}  // namespace

ArtSize designArtSize(const Design& design) {
    if (!design.loadedArt) return {DesignColumns, DesignRows};
    ArtSize size{design.loadedArt->width, design.loadedArt->height};
    for (int r = 1; r <= DesignRows; ++r)
        for (int c = 1; c <= DesignColumns; ++c) {
            if (isBlankCell(design.cell(r, c))) continue;
            if (c > size.width) size.width = DesignColumns;
            if (r > size.height) size.height = DesignRows;
        }
    return size;
}

Art designArt(const Design& design, const std::string& date) {
    const ArtSize size = designArtSize(design);
    Art art = design.loadedArt ? resized(*design.loadedArt, size) : blankArt(size.width, size.height);
    for (int r = 1; r <= std::min(DesignRows, art.height); ++r)
        for (int c = 1; c <= std::min(DesignColumns, art.width); ++c) art.at(r, c) = design.cell(r, c);
    art.iceColours = design.iceColours();
    if (!art.sauce) art.sauce = Sauce{.onlyWhereNeeded = design.loadedArt != nullptr};
    art.sauce->date = date;
    return art;
}

void takeArt(Design& design, Art art, std::string from, std::string to) {
    DesignCells cells;
    cells.cells.fill({BlankCharacter, PlainAttribute});
    for (int r = 1; r <= std::min(art.height, DesignRows); ++r)
        for (int c = 1; c <= std::min(art.width, DesignColumns); ++c) cells.at(r, c) = art.at(r, c);
    cells.iceColours = art.iceColours;
    design.replaceAll(cells, std::move(from), std::move(to), std::make_shared<const Art>(std::move(art)));
}

std::optional<std::string> unseenCells(const Art& art) {
    std::string rows = art.height > DesignRows ? "rows 25-" + std::to_string(art.height) : "";
    std::string columns = art.width > DesignColumns ? "cols 81-" + std::to_string(art.width) : "";
    if (rows.empty() && columns.empty()) return std::nullopt;
    return rows.empty() ? columns : columns.empty() ? rows : rows + ", " + columns;
}

std::optional<std::string> unseenCells(const Design& design) {
    return design.loadedArt ? unseenCells(*design.loadedArt) : std::nullopt;
}

}  // namespace pcs
