// Reading through a file descriptor: the descriptor closed when its owner goes,
// the bytes handed to the screen file reader, and why an open failed.
#pragma once

#include <span>
#include <string>
#include <utility>

#include "files/screen_file.h"

namespace pcs {

// Owns a descriptor (or -1) and closes it.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor();
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }
    int release() { return std::exchange(fd_, -1); }

private:
    int fd_;
};

// The bytes of a descriptor; a read that fails ends them and is kept.
class DescriptorSource final : public ByteSource {
public:
    explicit DescriptorSource(int fd) : fd_(fd) {}
    std::size_t read(std::span<char> buffer) override;
    int error() const { return error_; }

private:
    int fd_;
    int error_ = 0;
};

// Why opening `path` just failed: errno, or BrokenLink for a link to nothing.
int openFailure(const std::string& path);

}  // namespace pcs
