// The terminal's clipboard: OSC 52, which xterm (with its setting), kitty and
// tmux (with set-clipboard) take; GNU screen passes it on only with its own
// passthrough. Pure.
#pragma once

#include <string>
#include <string_view>

namespace pcs {

std::string base64(std::string_view bytes);
// ESC ] 52 ; c ; <the text in base64> BEL
std::string clipboardSequence(std::string_view utf8);

}  // namespace pcs
