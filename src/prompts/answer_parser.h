// The rules by which a typed line becomes an answer, as pure
// functions: one item, optionally in double quotes, and only blanks after it.
// No console here; the prompts in prompt_box.* type the line and ask again.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pcs {

// askAnswer's item: leading blanks skipped; "..." taken up to the closing quote
// (or the end), commas and blanks included; otherwise up to the first comma with
// trailing spaces removed. nullopt: refused (anything but blanks after the item).
std::optional<std::string> parseAnswer(std::string_view line);

// A yes/no question counts only "y" and "Y" as yes ("yes" is no).
bool isYes(std::string_view answer);

enum class NumberVerdict { Accepted, NotANumber, Overflow };

struct ParsedNumber {
    NumberVerdict verdict = NumberVerdict::NotANumber;
    std::int16_t value = 0;
};

// askNumber's item: an optional sign, decimal digits and an optional fraction
// (".5", "7.", "-2.25"); no exponent, no quotes, no blanks inside. A fraction is
// rounded to the nearest whole number, an exact half away from zero (2.5 gives 3,
// -2.5 gives -3). An empty line gives 0; outside -32768..32767 is Overflow.
ParsedNumber parseNumber(std::string_view line);

}  // namespace pcs
