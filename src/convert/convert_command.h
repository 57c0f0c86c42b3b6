// `panelcraftsmith convert ...`: reads a design and writes it in another format,
// without a terminal. Exit status 0 and nothing printed on success; on an error
// one line on standard error, status 1, and the output file as it was.
#pragma once

#include <span>
#include <string_view>

namespace pcs {

inline constexpr std::string_view ConvertCommandWord = "convert";

// The arguments after "convert".
int runConvertCommand(std::span<const std::string_view> arguments);

}  // namespace pcs
