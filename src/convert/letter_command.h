// `panelcraftsmith letter ...`: text drawn in a letter font, without a
// terminal, to standard output as UTF-8 ANSI that `cat` shows, or to a file in
// any format convert writes. Messages and exit status as convert's.
#pragma once

#include <span>
#include <string_view>

namespace pcs {

inline constexpr std::string_view LetterCommandWord = "letter";
inline constexpr std::string_view DefaultLetterFont = "panel-block";

// The arguments after "letter".
int runLetterCommand(std::span<const std::string_view> arguments);

}  // namespace pcs
