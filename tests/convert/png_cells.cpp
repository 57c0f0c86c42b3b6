#include "convert/png_cells.h"

#include <png.h>

#include <utility>

namespace pcs::testing {

constexpr png_uint_32 CellWidth = 8, CellHeight = 16;

PngPixels pngPixels(const std::string& path) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return {};
    image.format = PNG_FORMAT_RGB;
    std::vector<std::uint8_t> rgb(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) return {};
    return {.width = static_cast<int>(image.width), .height = static_cast<int>(image.height), .rgb = std::move(rgb)};
}

PngCells pngCells(const std::string& path) {
    PngPixels pixels = pngPixels(path);
    if (pixels.rgb.empty()) return {};
    struct {
        png_uint_32 width, height;
    } image{static_cast<png_uint_32>(pixels.width), static_cast<png_uint_32>(pixels.height)};
    const std::vector<std::uint8_t>& rgb = pixels.rgb;
    if (image.width % CellWidth != 0 || image.height % CellHeight != 0) return {};
    PngCells cells{.columns = static_cast<int>(image.width / CellWidth),
                   .rows = static_cast<int>(image.height / CellHeight),
                   .colours = {}};
    std::size_t columns = image.width / CellWidth;
    cells.colours.resize(columns * (image.height / CellHeight));
    for (std::size_t y = 0; y < image.height; ++y)
        for (std::size_t x = 0; x < image.width; ++x) {
            const std::uint8_t* pixel = &rgb[3 * (y * image.width + x)];
            cells.colours[(y / CellHeight) * columns + x / CellWidth].insert(
                static_cast<std::uint32_t>(pixel[0] << 16 | pixel[1] << 8 | pixel[2]));
        }
    return cells;
}

CellColours cellColours(const std::string& path, int columns, int rows) {
    PngCells cells = pngCells(path);
    if (cells.columns != columns || cells.rows != rows) return {};
    return cells.colours;
}

std::uint32_t packedColour(const Rgb& colour) {
    return static_cast<std::uint32_t>(colour.red << 16 | colour.green << 8 | colour.blue);
}

std::string cellDifferences(const CellColours& ours, const CellColours& theirs, int columns) {
    if (ours.size() != theirs.size()) return "images of other sizes";
    std::string list;
    int count = 0;
    auto width = static_cast<std::size_t>(columns);
    for (std::size_t i = 0; i < ours.size(); ++i) {
        if (ours[i] == theirs[i]) continue;
        if (++count > 3) continue;
        list += std::to_string(i / width + 1) + "," + std::to_string(i % width + 1) + " (ours";
        for (std::uint32_t colour : ours[i]) list += " " + std::to_string(colour);
        list += ", theirs";
        for (std::uint32_t colour : theirs[i]) list += " " + std::to_string(colour);
        list += ") ";
    }
    return count == 0 ? "" : std::to_string(count) + " cells: " + list;
}

}  // namespace pcs::testing
