#include "platform/terminal/title_sequence.h"

#include <cstdint>

namespace pcs {
namespace {

constexpr std::size_t LongestTitle = 256;  // bytes; a title bar shows far less

std::size_t lengthOfCharacter(std::uint8_t lead) {
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

}  // namespace

std::string titleSequence(std::string_view utf8) {
    std::string out = "\x1b]2;";
    std::size_t kept = 0;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto byte = static_cast<std::uint8_t>(utf8[i]);
        const std::size_t length = std::min(lengthOfCharacter(byte), utf8.size() - i);
        // U+0080 to U+009F, the C1 controls, are C2 80 to C2 9F in UTF-8.
        const bool c1 = byte == 0xC2 && length == 2 && static_cast<std::uint8_t>(utf8[i + 1]) < 0xA0;
        if (byte < 0x20 || byte == 0x7F || c1) {
            i += length;
            continue;
        }
        if (kept + length > LongestTitle) break;  // a character cut at the limit is dropped whole
        out += utf8.substr(i, length);
        kept += length;
        i += length;
    }
    return out + '\a';
}

}  // namespace pcs
