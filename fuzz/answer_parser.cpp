// The answer rules on any typed line. parseAnswer: an accepted answer is a piece
// of the line, re-quoted it parses back to itself, and an unquoted one is its own
// answer. parseNumber: checked against a reference built from the rules in the
// header, with the value from strtod and round (an exact half away from zero).
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

#include "fuzz_support.h"
#include "prompts/answer_parser.h"

namespace {

using pcs::fuzz::require;

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

void checkAnswer(std::string_view line) {
    std::optional<std::string> answer = pcs::parseAnswer(line);
    bool plain = line.find_first_of(",\"") == std::string_view::npos;
    require(answer || !plain, "a line without commas and quotes is accepted");
    if (!answer) return;
    require(line.find(*answer) != std::string_view::npos, "an answer is a piece of the line");
    if (answer->find('"') == std::string::npos)
        require(pcs::parseAnswer('"' + *answer + '"') == answer, "a re-quoted answer parses back to itself");

    std::size_t first = line.find_first_not_of(" \t\n");
    bool quoted = first != std::string_view::npos && line[first] == '"';
    if (quoted) return;
    require(answer->find(',') == std::string::npos, "an unquoted answer stops before a comma");
    require(answer->empty() || (!isBlank(answer->front()) && answer->back() != ' '),
            "an unquoted answer has no blanks in front and no spaces behind");
    require(pcs::parseAnswer(*answer) == answer, "an unquoted answer is its own answer");
}

// The number the rules read from a line, rounded; nullopt: not a number.
std::optional<double> referenceNumber(std::string_view line) {
    while (!line.empty() && isBlank(line.front())) line.remove_prefix(1);
    while (!line.empty() && line.back() == ' ') line.remove_suffix(1);  // the item's trailing spaces
    if (line.empty()) return 0.0;
    std::string sign;
    if (line.front() == '+' || line.front() == '-') {
        sign = line.front();
        line.remove_prefix(1);
    }
    std::string_view whole = line.substr(0, line.find('.'));
    std::string_view fraction = whole.size() < line.size() ? line.substr(whole.size() + 1) : std::string_view{};
    bool digitsOnly = std::all_of(whole.begin(), whole.end(), isDigit) &&
                      std::all_of(fraction.begin(), fraction.end(), isDigit);
    if (!digitsOnly || whole.size() + fraction.size() == 0) return std::nullopt;
    // Only the first digit of the fraction can decide the rounding; more digits
    // would let strtod round 2.4999...9 up to 2.5.
    std::string text = sign + "0" + std::string(whole) + "." + std::string(fraction.substr(0, 1));
    return std::round(std::strtod(text.c_str(), nullptr));
}

void checkNumber(std::string_view line) {
    pcs::ParsedNumber parsed = pcs::parseNumber(line);
    std::optional<double> expected = referenceNumber(line);
    if (!expected) {
        require(parsed.verdict == pcs::NumberVerdict::NotANumber, "what the rules do not read is not a number");
        return;
    }
    bool fits = *expected >= -32768 && *expected <= 32767;
    require(parsed.verdict == (fits ? pcs::NumberVerdict::Accepted : pcs::NumberVerdict::Overflow),
            "a number is accepted exactly when it fits in 16 bits");
    if (fits) require(parsed.value == *expected, "the accepted value is the number rounded");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view line = pcs::fuzz::bytesOf(data, size);
    checkAnswer(line);
    checkNumber(line);
    return 0;
}
