/*
 * Copies text one UTF-8 sequence at a time, passing printable sequences through and spelling the
 * bytes of the others as \xHH. The core writes into a caller's buffer while counting the full
 * length, and the string version wraps it.
 */
#include "platform/visible_text.h"

#include <algorithm>

#include "platform/utf8.h"

namespace pcs {
namespace {

bool isControl(char32_t codePoint) { return codePoint < 0x20 || (codePoint >= 0x7F && codePoint <= 0x9F); }

class Output {
public:
    explicit Output(std::span<char> out) : out_(out) {}
    void put(char c) {
        // Past the end the character is dropped but still counted, which gives the caller the
        // whole length.
        if (length_ < out_.size()) out_[length_] = c;
        ++length_;
    }
    void putEscaped(char byte) {
        constexpr std::string_view Digits = "0123456789ABCDEF";
        auto value = static_cast<unsigned char>(byte);
        put('\\');
        put('x');
        put(Digits[value >> 4]);
        put(Digits[value & 0xF]);
    }
    std::size_t length() const { return length_; }

private:
    std::span<char> out_;
    std::size_t length_ = 0;
};

}  // namespace

std::size_t visibleTextInto(std::string_view text, std::span<char> out) noexcept {
    Output output(out);
    while (!text.empty()) {
        Utf8Sequence sequence = decodeUtf8(text);
        // The text is whole: a sequence cut off by its end is as wrong as any.
        std::size_t length = std::max<std::size_t>(sequence.length, 1);
        bool shown = sequence.status == Utf8Status::Valid && !isControl(sequence.codePoint);
        // The verdict holds for the whole sequence: U+0085, bytes C2 85, becomes \xC2\x85.
        for (char byte : text.substr(0, length)) {
            if (shown) output.put(byte);
            else output.putEscaped(byte);
        }
        text.remove_prefix(length);
    }
    return output.length();
}

std::string visibleText(std::string_view text) {
    // Sized for the worst case, so nothing is cut and the resize only shrinks.
    std::string visible(text.size() * VisibleBytesPerByte, '\0');
    visible.resize(visibleTextInto(text, visible));
    return visible;
}

}  // namespace pcs
