// What the fuzz targets share: a property check that stops the run (libFuzzer
// and the replay program both report the abort with the input that caused it),
// chunking picked by the input, and a reader that takes a run's choices from it.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <utility>

namespace pcs::fuzz {

inline void require(bool holds, const char* property) {
    if (holds) return;
    std::fprintf(stderr, "property failed: %s\n", property);
    std::abort();
}

inline std::string_view bytesOf(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// Cuts bytes into chunks of 1..longest bytes, each length picked by the chunk's
// first byte and its index, so every input is also read in many different pieces
// without spending any of its bytes on the cutting.
template <class Consume>
void forEachChunk(std::string_view bytes, std::size_t longest, Consume consume) {
    std::size_t index = 0;
    for (std::size_t at = 0; at < bytes.size(); ++index) {
        std::size_t pick = static_cast<std::uint8_t>(bytes[at]) + 31 * index;
        std::size_t length = std::min(1 + pick % longest, bytes.size() - at);
        consume(bytes.substr(at, length));
        at += length;
    }
}

// The input as a sequence of choices, taken from the front; an exhausted input
// gives zeros and empty texts, so every input is a valid run.
class FuzzInput {
public:
    explicit FuzzInput(std::string_view bytes) : bytes_(bytes) {}

    std::uint8_t byte() {
        if (bytes_.empty()) return 0;
        auto b = static_cast<std::uint8_t>(bytes_.front());
        bytes_.remove_prefix(1);
        return b;
    }
    std::int16_t int16() {
        auto high = static_cast<unsigned>(byte());
        return static_cast<std::int16_t>(static_cast<std::uint16_t>((high << 8) | byte()));
    }
    // A text of at most `longest` bytes, its length given by the next byte.
    std::string_view text(std::size_t longest) {
        std::size_t length = std::min<std::size_t>(byte() % (longest + 1), bytes_.size());
        std::string_view taken = bytes_.substr(0, length);
        bytes_.remove_prefix(length);
        return taken;
    }
    std::string_view rest() { return std::exchange(bytes_, {}); }

private:
    std::string_view bytes_;
};

}  // namespace pcs::fuzz
