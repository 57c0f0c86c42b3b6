#include "platform/terminal/multiplexer.h"

#include <array>

namespace pcs {
namespace {

struct TerminalType {
    int answer;
    Multiplexer multiplexer;
};

// The first numbers of their answers to CSI > c (GNU screen 4.9: 83;40900;0, tmux 3.3a: 84;0;0).
constexpr std::array<TerminalType, 2> MultiplexerAnswers = {{{83, Multiplexer::GnuScreen}, {84, Multiplexer::Tmux}}};

}  // namespace

Multiplexer multiplexerOfEnvironment(std::string_view sty, std::string_view tmux) {
    if (!tmux.empty()) return Multiplexer::Tmux;
    return sty.empty() ? Multiplexer::None : Multiplexer::GnuScreen;
}

Multiplexer multiplexerOfAnswer(int terminalType) {
    for (const TerminalType& type : MultiplexerAnswers)
        if (type.answer == terminalType) return type.multiplexer;
    return Multiplexer::None;
}

}  // namespace pcs
