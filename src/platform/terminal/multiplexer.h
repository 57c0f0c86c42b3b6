// Which terminal multiplexer the program talks to, if any: the innermost one,
// the one whose pane it runs in. The environment cannot tell screen started
// from a tmux pane (TMUX inherited) from tmux started in screen (STY
// inherited); the multiplexer's own answer to the secondary device attributes
// request (CSI > c) can. Pure.
#pragma once

#include <cstdint>
#include <string_view>

namespace pcs {

enum class Multiplexer : std::uint8_t { None, Tmux, GnuScreen };

// A first guess from $STY and $TMUX (empty when unset): tmux sets TMUX in its
// panes, GNU screen STY in its windows.
Multiplexer multiplexerOfEnvironment(std::string_view sty, std::string_view tmux);
// From the first number of the answer to CSI > c: 83 is GNU screen, 84 tmux,
// anything else a terminal with no multiplexer in between.
Multiplexer multiplexerOfAnswer(int terminalType);

}  // namespace pcs
