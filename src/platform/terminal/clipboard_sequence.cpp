#include "platform/terminal/clipboard_sequence.h"

#include <algorithm>
#include <cstdint>

namespace pcs {

std::string base64(std::string_view bytes) {
    constexpr std::string_view Digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t count = std::min<std::size_t>(3, bytes.size() - i);
        std::uint32_t group = 0;
        for (std::size_t k = 0; k < 3; ++k)
            group = (group << 8) | (k < count ? static_cast<std::uint8_t>(bytes[i + k]) : 0U);
        for (std::size_t k = 0; k < 4; ++k) out += k <= count ? Digits[(group >> (18 - 6 * k)) & 0x3F] : '=';
    }
    return out;
}

std::string clipboardSequence(std::string_view utf8, Multiplexer innermost) {
    std::string sequence = "\x1b]52;c;" + base64(utf8) + '\a';
    if (innermost != Multiplexer::Tmux) return sequence;
    // The one ESC in it is doubled; base64 and BEL need no escaping.
    return sequence + "\x1bPtmux;\x1b" + sequence + "\x1b\\";
}

}  // namespace pcs
