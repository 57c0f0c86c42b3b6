// Reading through a file descriptor: the one way a file is opened for reading
// (never waiting, only a regular file), the descriptor closed when its owner
// goes, the bytes handed to a reader, and why an open failed.
#pragma once

#include <sys/stat.h>

#include <span>
#include <string>
#include <utility>

#include "disk/screen_file.h"

namespace pcs {

// Owns a descriptor (or -1) and closes it.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor();
    FileDescriptor(FileDescriptor&& other) noexcept : fd_(other.release()) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    FileDescriptor& operator=(FileDescriptor&&) = delete;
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

// Every byte of a source, read straight into the string. Room for `expected`
// bytes (a file's size; 0 when not known) is made first, so that a file is read
// without the string growing and being copied. Reading stops once more than
// `limit` bytes came: the string then holds more than `limit`.
std::string readAllBytes(ByteSource& source, std::size_t expected, std::size_t limit);

// Why opening `path` just failed: errno, or BrokenLink for a link to nothing.
int openFailure(const std::string& path);

struct OpenedFile {
    FileDescriptor file{-1};
    struct stat status {};  // of the descriptor opened, so no stat-then-open race
    int error = 0;          // an errno value, NotRegularFile or BrokenLink; the file then is -1
};

// Opens `path` for reading without waiting (a FIFO cannot hang it) and keeps it
// only if it is a regular file (a directory is EISDIR).
OpenedFile openRegularFile(const std::string& path);

}  // namespace pcs
