// The terminal's clipboard: OSC 52, which xterm (with its setting), kitty and
// tmux (with set-clipboard) take; GNU screen passes it on only with its own
// passthrough. tmux 3.3a hands it on to its terminal without the selection
// (ESC ] 52 ; ; ...), which xterm puts in PRIMARY; so under tmux the same
// sequence goes once more through tmux's passthrough, where it reaches the
// terminal as it was sent. Pure.
#pragma once

#include <string>
#include <string_view>

#include "platform/terminal/multiplexer.h"

namespace pcs {

std::string base64(std::string_view bytes);
// ESC ] 52 ; c ; <the text in base64> BEL; under tmux followed by the same in
// DCS tmux ; ... ST (its ESCs doubled), which tmux passes on with allow-passthrough.
std::string clipboardSequence(std::string_view utf8, Multiplexer innermost = Multiplexer::None);

}  // namespace pcs
