// Lines of plain text fitted to a terminal's width, for what is written before
// there is a view to show it in (the notice of a terminal too small). Pure.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace pcs {

// Each line (a paragraph) broken at its blanks where it is wider than `width` (at least 1),
// a word wider than that at the width itself.
std::vector<std::string> wrappedLines(std::span<const std::string_view> lines, int width);

}  // namespace pcs
