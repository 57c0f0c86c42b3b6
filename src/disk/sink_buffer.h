// Bytes appended a little at a time and handed to a byte sink in pieces of
// about 64 KiB, so that a writer can build its output as one string would be
// built while only a piece of it is ever held. It counts what it was given
// (SAUCE records the size of what came before them) and keeps the sink's first
// failure, after which appends are dropped.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "disk/byte_sink.h"

namespace pcs {

class SinkBuffer {
public:
    explicit SinkBuffer(const ByteSink& sink);
    SinkBuffer(const SinkBuffer&) = delete;
    SinkBuffer& operator=(const SinkBuffer&) = delete;

    SinkBuffer& operator+=(std::string_view bytes);
    SinkBuffer& operator+=(char byte);
    // Every byte appended so far, handed on or not.
    std::uint64_t size() const { return handed_ + pending_.size(); }
    // The sink's failure, or 0: a writer checks it now and then to stop early.
    int error() const { return error_; }
    // Hands on what is left: 0, or the first failure.
    [[nodiscard]] int finish();

private:
    void handOn();

    const ByteSink& sink_;
    std::string pending_;
    std::uint64_t handed_ = 0;
    int error_ = 0;
};

// The bytes a writer appends, collected whole, for the callers that want the
// file in memory (the emergency copy, tests); room is made for `expectedSize`
// at once when the caller knows it.
template <typename Writer>
std::string collectedBytes(Writer&& writer, std::uint64_t expectedSize = 0) {
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(expectedSize));
    ByteSink keep = [&bytes](std::string_view piece) {
        bytes += piece;
        return 0;
    };
    SinkBuffer out(keep);
    writer(out);
    (void)out.finish();  // keeping cannot fail
    return bytes;
}

}  // namespace pcs
