// A canvas size as a person writes it, COLUMNSxROWS ("100x40"), within the
// limits of the art formats (1000 columns, 10000 rows). Pure.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pcs {

struct ArtSize {
    int width;
    int height;
    bool operator==(const ArtSize&) const = default;
};

// Two whole numbers joined by x (or X), each within the limits; nothing for any other text.
std::optional<ArtSize> artSizeFromText(std::string_view text);
// What is said of a text that is no size: the form and the limits.
std::string artSizeRefusal(std::string_view text);

}  // namespace pcs
