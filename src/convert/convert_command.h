// `panelcraftsmith convert ...`: reads a design and writes it in another format,
// without a terminal. Exit status 0 and nothing printed on success; on an error
// one line on standard error, status 1, and the output file as it was.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "convert/convert_options.h"
#include "formats/art.h"

namespace pcs {

inline constexpr std::string_view ConvertCommandWord = "convert";

// The arguments after "convert".
int runConvertCommand(std::span<const std::string_view> arguments);

struct ArtOutput {
    std::vector<std::string> warnings;  // each a line to tell
    std::string error;                  // nothing was written when set
};

// Art written as convert writes it: to request.output (or standard output) in
// request.to, with the SAUCE, font and scale options the request holds. `name`
// names the art's source in messages.
ArtOutput writeArtOutput(Art& art, const ConvertRequest& request, const std::string& name);

}  // namespace pcs
