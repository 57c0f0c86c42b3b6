// Code page 437: the glyph of every byte, the control range as the PC shows it.
#include "platform/cp437.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

#include "platform/utf8.h"

namespace pcs {
namespace {

// Sixteen glyphs a row, as a code page chart shows them.
// clang-format off
constexpr std::array<std::string_view, 256> Glyphs = {
    " ", "☺", "☻", "♥", "♦", "♣", "♠", "•", "◘", "○", "◙", "♂", "♀", "♪", "♫", "☼",  // 00
    "►", "◄", "↕", "‼", "¶", "§", "▬", "↨", "↑", "↓", "→", "←", "∟", "↔", "▲", "▼",  // 10
    " ", "!", "\"", "#", "$", "%", "&", "'", "(", ")", "*", "+", ",", "-", ".", "/",  // 20
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", ":", ";", "<", "=", ">", "?",  // 30
    "@", "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O",  // 40
    "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z", "[", "\\", "]", "^", "_",  // 50
    "`", "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m", "n", "o",  // 60
    "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z", "{", "|", "}", "~", "⌂",  // 70
    "Ç", "ü", "é", "â", "ä", "à", "å", "ç", "ê", "ë", "è", "ï", "î", "ì", "Ä", "Å",  // 80
    "É", "æ", "Æ", "ô", "ö", "ò", "û", "ù", "ÿ", "Ö", "Ü", "¢", "£", "¥", "₧", "ƒ",  // 90
    "á", "í", "ó", "ú", "ñ", "Ñ", "ª", "º", "¿", "⌐", "¬", "½", "¼", "¡", "«", "»",  // A0
    "░", "▒", "▓", "│", "┤", "╡", "╢", "╖", "╕", "╣", "║", "╗", "╝", "╜", "╛", "┐",  // B0
    "└", "┴", "┬", "├", "─", "┼", "╞", "╟", "╚", "╔", "╩", "╦", "╠", "═", "╬", "╧",  // C0
    "╨", "╤", "╥", "╙", "╘", "╒", "╓", "╫", "╪", "┘", "┌", "█", "▄", "▌", "▐", "▀",  // D0
    "α", "ß", "Γ", "π", "Σ", "σ", "µ", "τ", "Φ", "Θ", "Ω", "δ", "∞", "φ", "ε", "∩",  // E0
    "≡", "±", "≥", "≤", "⌠", "⌡", "÷", "≈", "°", "∙", "·", "√", "ⁿ", "²", "■", " ",  // F0
};
// clang-format on

// Code point -> byte, sorted for binary search.
struct ReverseTable {
    std::array<std::pair<char32_t, std::uint8_t>, 256> entries{};
    constexpr ReverseTable() {
        for (int b = 0; b < 256; ++b) entries[b] = {decodeUtf8(Glyphs[b]).codePoint, static_cast<std::uint8_t>(b)};
        std::sort(entries.begin(), entries.end());
    }
};
constexpr ReverseTable Reverse;

constexpr std::string_view PunctuationSpace = "\u2008";

}  // namespace

std::string_view cp437Glyph(std::uint8_t byte) { return Glyphs[byte]; }

std::string_view cp437TextCharacter(std::uint8_t byte) { return byte == 0xFF ? "\u00A0" : Glyphs[byte]; }

std::string_view cp437DistinctCharacter(std::uint8_t byte) {
    return byte == 0 ? PunctuationSpace : cp437TextCharacter(byte);
}

std::optional<std::uint8_t> cp437FromCodePoint(char32_t codePoint) {
    // Typed control characters and blanks are keys, not glyph look-ups.
    if (codePoint < 0x80) return static_cast<std::uint8_t>(codePoint);
    if (codePoint == 0xA0) return 0xFF;
    if (codePoint == 0x2008) return 0;
    auto it = std::lower_bound(Reverse.entries.begin(), Reverse.entries.end(),
                               std::pair<char32_t, std::uint8_t>{codePoint, 0});
    if (it == Reverse.entries.end() || it->first != codePoint) return std::nullopt;
    return it->second;
}

std::string cp437ToUtf8(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size() * 3);
    for (char c : bytes) text += cp437Glyph(static_cast<std::uint8_t>(c));
    return text;
}

std::string utf8ToCp437(std::string_view text) {
    std::string bytes;
    while (!text.empty()) {
        Utf8Sequence sequence = decodeUtf8(text);
        if (sequence.status == Utf8Status::Truncated) {  // a cut-off sequence at the end
            bytes += '?';
            break;
        }
        auto byte = sequence.status == Utf8Status::Valid ? cp437FromCodePoint(sequence.codePoint) : std::nullopt;
        bytes += static_cast<char>(byte.value_or('?'));
        text.remove_prefix(sequence.length);
    }
    return bytes;
}

}  // namespace pcs
