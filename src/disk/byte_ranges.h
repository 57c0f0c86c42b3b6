// A file's bytes by where they lie, for readers that look at the end first
// (SAUCE) and then go through the rest a piece at a time: the bytes held in
// memory, or a regular file read with pread as the pieces are asked for, so
// that a large file is never held whole.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace pcs {

class ByteRanges {
public:
    virtual ~ByteRanges() = default;
    virtual std::size_t size() const = 0;
    // Up to `count` bytes from `at` (fewer only past the end), valid until the
    // next call.
    virtual std::string_view piece(std::size_t at, std::size_t count) = 0;
};

class HeldBytes final : public ByteRanges {
public:
    explicit HeldBytes(std::string_view bytes) : bytes_(bytes) {}
    std::size_t size() const override { return bytes_.size(); }
    std::string_view piece(std::size_t at, std::size_t count) override {
        return at >= bytes_.size() ? std::string_view() : bytes_.substr(at, count);
    }

private:
    std::string_view bytes_;
};

// `size` bytes of a regular file: its size when opened. A read that fails, or
// a file cut shorter since, gives empty pieces from there on and keeps the
// failure (EIO for a file cut short), after which the reader's result is not
// to be used.
class DescriptorRanges final : public ByteRanges {
public:
    DescriptorRanges(int fd, std::size_t size) : fd_(fd), size_(size) {}
    std::size_t size() const override { return size_; }
    std::string_view piece(std::size_t at, std::size_t count) override;
    int error() const { return error_; }

private:
    int fd_;
    std::size_t size_;
    std::string buffer_;
    int error_ = 0;
};

}  // namespace pcs
