/*
 * Turns a typed line into a text or a 16-bit number. Both parsers first split off one item with
 * splitItem and refuse the line if more than blanks follows it; parseNumber then checks the
 * characters before it computes, so the arithmetic meets digits only.
 */
#include "prompts/answer_parser.h"

#include <cctype>

namespace pcs {
namespace {

constexpr char DoubleQuote = '"';

// The blanks that may stand before and after an item.
constexpr bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }

constexpr bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view skipBlanks(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    return text;
}

bool onlyBlanks(std::string_view text) { return skipBlanks(text).empty(); }

// The text of the item and what follows it; the rules of both kinds of answer.
struct Item {
    // Both views point into the caller's line and are valid only as long as it is.
    std::string_view text;
    std::string_view rest;
    bool quoted = false;
};

Item splitItem(std::string_view line) {
    line = skipBlanks(line);
    if (!line.empty() && line.front() == DoubleQuote) {
        line.remove_prefix(1);
        std::size_t close = line.find(DoubleQuote);
        if (close == std::string_view::npos) return {line, {}, true};
        return {line.substr(0, close), line.substr(close + 1), true};
    }
    std::size_t comma = line.find(',');
    std::string_view text = line.substr(0, comma);
    // The comma stays in the rest, so "a,b" and even "a," are refused by the callers' blank check.
    std::string_view rest = comma == std::string_view::npos ? std::string_view{} : line.substr(comma);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return {text, rest};
}

}  // namespace

std::optional<std::string> parseAnswer(std::string_view line) {
    Item item = splitItem(line);
    if (!onlyBlanks(item.rest)) return std::nullopt;
    return std::string(item.text);
}

bool isYes(std::string_view answer) { return answer == "y" || answer == "Y"; }

ParsedNumber parseNumber(std::string_view line) {
    Item item = splitItem(line);
    if (item.quoted || !onlyBlanks(item.rest)) return {};
    std::string_view text = item.text;
    // A blank line ends here as 0, whereas a quoted empty item has already been refused.
    if (text.empty()) return {NumberVerdict::Accepted, 0};

    bool negative = false;
    if (text.front() == '+' || text.front() == '-') {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    std::size_t point = text.find('.');
    std::string_view whole = text.substr(0, point);
    std::string_view fraction = point == std::string_view::npos ? std::string_view{} : text.substr(point + 1);
    auto allDigits = [](std::string_view digits) {
        for (char c : digits)
            if (!isDigit(c)) return false;
        return true;
    };
    // Either side of the point may be empty but not both, so "5." and ".5" pass while "-" and "."
    // do not.
    if (!allDigits(whole) || !allDigits(fraction) || whole.size() + fraction.size() == 0) return {};

    // Exact decimal rounding: only the first digit of the fraction decides.
    constexpr long Limit = 32768;  // the largest magnitude any result may have
    long magnitude = 0;
    for (char c : whole) {
        magnitude = magnitude * 10 + (c - '0');
        // Checked after each digit, so a long row of digits cannot overflow the long.
        if (magnitude > Limit) return {NumberVerdict::Overflow, 0};
    }
    if (!fraction.empty() && fraction.front() >= '5') ++magnitude;
    long value = negative ? -magnitude : magnitude;
    // Checked after rounding and sign: "-32768" fits, but "32768" and "32767.5", which rounds up
    // to it, overflow.
    if (value < -32768 || value > 32767) return {NumberVerdict::Overflow, 0};
    return {NumberVerdict::Accepted, static_cast<std::int16_t>(value)};
}

}  // namespace pcs
