// The letterer's command line as a pure rule: the arguments after "letter"
// become a request or the one line that says what is wrong with them.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace pcs {

struct LetterRequest {
    std::string font;                   // NAME, PATH, either with :N
    std::optional<std::string> output;  // -o: a file (its format by its ending) or "-"
    std::optional<std::string> text;    // the words given, joined by blanks; none: standard input
    int width = 80;
    int outlineStyle = 1;  // 1 to 19
    bool fullWidth = false;
    bool list = false;
    bool help = false;
};

struct ParsedLetterRequest {
    LetterRequest request;
    std::string error;  // empty when the request is usable
};

ParsedLetterRequest parseLetterArguments(std::span<const std::string_view> arguments, std::string_view defaultFont);

std::string_view letterUsageText();

}  // namespace pcs
