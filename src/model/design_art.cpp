#include "model/design_art.h"

#include <algorithm>
#include <utility>

namespace pcs {

ArtSize designArtSize(const Design& design) {
    ArtSize size = design.canvas().fileSize;
    if (size.width >= ReachedSize.width && size.height >= ReachedSize.height) return size;
    for (int r = 1; r <= ReachedSize.height; ++r)
        for (int c = 1; c <= ReachedSize.width; ++c) {
            if (isBlankCell(design.cell(r, c))) continue;
            if (c > size.width) size.width = ReachedSize.width;
            if (r > size.height) size.height = ReachedSize.height;
        }
    return size;
}

Art designArt(const Design& design, const std::string& date) {
    const ArtSize size = designArtSize(design);
    Art art = resizedArt(design.canvas().art, size.width, size.height);
    if (!art.sauce) art.sauce = Sauce{};
    art.sauce->date = date;
    return art;
}

void takeArt(Design& design, Art art, std::string from, std::string to) {
    design.replaceAll(std::move(art), CanvasSource::ArtFile, std::move(from), std::move(to));
}

std::optional<std::string> unseenCells(ArtSize size) {
    std::string rows = size.height > ReachedSize.height
                           ? "rows " + std::to_string(ReachedSize.height + 1) + "-" + std::to_string(size.height)
                           : "";
    std::string columns = size.width > ReachedSize.width
                              ? "cols " + std::to_string(ReachedSize.width + 1) + "-" + std::to_string(size.width)
                              : "";
    if (rows.empty() && columns.empty()) return std::nullopt;
    return rows.empty() ? columns : columns.empty() ? rows : rows + ", " + columns;
}

std::optional<std::string> unseenCells(const Design& design) { return unseenCells(design.canvas().fileSize); }

}  // namespace pcs
