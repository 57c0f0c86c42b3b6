// The art as one self-contained HTML5 page: the text in a <pre>, light grey on
// black, runs of coloured cells in spans of the 16 VGA colours, nothing loaded
// from elsewhere. Pure.
#pragma once

#include <string>
#include <string_view>

#include "formats/art.h"

namespace pcs {

// `title` is UTF-8.
std::string writeHtml(const Art& art, std::string_view title);

}  // namespace pcs
