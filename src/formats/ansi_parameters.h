// The parameters of an escape sequence, "1;33;44" or "38:5:196", read one at a
// time so that a sequence of any length costs no memory. Pure.
#pragma once

#include <algorithm>
#include <string_view>

namespace pcs {

// Larger numbers mean nothing on a page of at most 10,000 rows: they are kept
// at this, so that no sum of them overflows.
inline constexpr int LargestAnsiParameter = 99999;

struct AnsiParameter {
    int value = 0;
    bool given = false;              // digits were there; an empty one takes its default
    std::string_view subParameters;  // what follows its first ':' ("5:196" of "38:5:196")
};

class AnsiParameters {
public:
    // `text` holds digits, ';' and ':' only; parameters are split at `separator`.
    explicit AnsiParameters(std::string_view text, char separator = ';') : text_(text), separator_(separator) {}

    // The next parameter; false past the last. An empty text has none.
    bool next(AnsiParameter& parameter) {
        if (done_ || text_.empty()) return false;
        std::size_t end = std::min(text_.find(separator_, at_), text_.size());
        std::string_view piece = text_.substr(at_, end - at_);
        done_ = end == text_.size();
        at_ = end + 1;
        std::size_t colon = std::min(piece.find(':'), piece.size());
        parameter = {.value = 0, .given = colon > 0, .subParameters = piece.substr(std::min(colon + 1, piece.size()))};
        for (char digit : piece.substr(0, colon))
            parameter.value = std::min(parameter.value * 10 + (digit - '0'), LargestAnsiParameter);
        return true;
    }

    // The next parameter's value, or `fallback` when it is missing, empty or 0.
    int nextOr(int fallback) {
        AnsiParameter parameter;
        return next(parameter) && parameter.value > 0 ? parameter.value : fallback;
    }

private:
    std::string_view text_;
    char separator_;
    std::size_t at_ = 0;
    bool done_ = false;
};

}  // namespace pcs
