#pragma once

#include <cstddef>
#include <string_view>

namespace pcs {

// The part of the text beside the labels (the cursor's place, "Row 12 Col 40  160x500")
// that fits in `room` cells: all of it, or up to the end of a number followed by a
// blank, so that every name keeps its number and no number is cut ("100x4" would
// name another canvas); nothing where not even the first one fits.
std::string_view besideLabelsFitting(std::string_view text, std::size_t room);

}  // namespace pcs
