/*
 * Turns a typed canvas size into numbers and words the refusal when it is none. Both use the same
 * two limits, so the message names the bounds that were checked.
 */
#include "formats/art_size.h"

#include <charconv>

#include "formats/art.h"

namespace pcs {
namespace {

// from_chars takes no leading blank or plus sign and reports overflow; the end check refuses
// anything after the digits, as in "40px".
std::optional<int> wholeNumber(std::string_view text, int largest) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 1 || value > largest) return std::nullopt;
    return value;
}

}  // namespace

std::optional<ArtSize> artSizeFromText(std::string_view text) {
    const std::size_t x = text.find_first_of("xX");
    if (x == std::string_view::npos) return std::nullopt;
    // The first x splits, so "100x40x2" gives 100 and "40x2", and the second part is refused for
    // its leftover "x2".
    std::optional<int> width = wholeNumber(text.substr(0, x), LargestArtWidth);
    std::optional<int> height = wholeNumber(text.substr(x + 1), LargestArtHeight);
    if (!width || !height) return std::nullopt;
    return ArtSize{*width, *height};
}

std::string artSizeRefusal(std::string_view text) {
    return "a size is COLUMNSxROWS, 1 to " + std::to_string(LargestArtWidth) + " columns and 1 to " +
           std::to_string(LargestArtHeight) + " rows, not \"" + std::string(text) + "\"";
}

}  // namespace pcs
