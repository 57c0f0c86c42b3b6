// The design as one self-contained HTML5 page: the text output in a <pre>, the
// PC's light grey on black, nothing loaded from elsewhere. Pure.
#pragma once

#include <string>
#include <string_view>

#include "disk/screen_file.h"

namespace pcs {

// `title` is UTF-8.
std::string designToHtml(const ScreenFileRows& rows, std::string_view title);

}  // namespace pcs
