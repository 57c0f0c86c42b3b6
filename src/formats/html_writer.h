// The art as one self-contained HTML5 page: the text in a <pre>, light grey on
// black, runs of coloured cells in spans of the 16 VGA colours, nothing loaded
// from elsewhere. Pure; the page can be handed out a row at a time.
#pragma once

#include <string>
#include <string_view>

#include "disk/sink_buffer.h"
#include "formats/art.h"

namespace pcs {

// `title` is UTF-8.
std::string writeHtml(const Art& art, std::string_view title);
void writeHtml(const Art& art, std::string_view title, SinkBuffer& out);

}  // namespace pcs
