/*
 * Greedy word wrap: each paragraph is cut at its blanks into words, which are joined by single
 * blanks for as long as the next one still fits the width.
 */
#include "platform/terminal/wrapped_lines.h"

#include <algorithm>
#include <utility>

namespace pcs {
namespace {

void wrapLine(std::string_view line, std::size_t width, std::vector<std::string>& out) {
    const std::size_t before = out.size();
    std::string current;
    auto endLine = [&] {
        out.push_back(std::move(current));
        current.clear();
    };
    for (std::size_t start = 0; start <= line.size();) {
        std::size_t blank = std::min(line.find(' ', start), line.size());
        std::string_view word = line.substr(start, blank - start);
        // Steps past the blank, or to size + 1 when none is left, which ends the loop; an empty
        // line still runs it once.
        start = blank + 1;
        if (word.empty()) continue;
        if (!current.empty() && current.size() + 1 + word.size() > width) endLine();
        // At width 4, abcdefghij puts out abcd and efgh, and ij begins the next line.
        for (; word.size() > width; word.remove_prefix(width)) {
            if (!current.empty()) endLine();
            out.emplace_back(word.substr(0, width));
        }
        if (!current.empty()) current += ' ';
        current += word;
    }
    if (!current.empty() || out.size() == before) endLine();  // a blank line stays one
}

}  // namespace

std::vector<std::string> wrappedLines(std::span<const std::string_view> lines, int width) {
    std::vector<std::string> wrapped;
    for (std::string_view line : lines) wrapLine(line, static_cast<std::size_t>(std::max(width, 1)), wrapped);
    return wrapped;
}

}  // namespace pcs
