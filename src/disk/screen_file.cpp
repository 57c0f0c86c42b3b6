#include "disk/screen_file.h"

#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include "platform/control_chars.h"

namespace pcs {
namespace {

constexpr char EndOfFileMark = '\x1A';

std::string blankRow() { return std::string(ScreenFileColumns, ' '); }

// Zero bytes are dropped; a file of gigabytes of them is skipped a word at a time.
std::size_t skipZeros(std::string_view bytes, std::size_t from) {
    constexpr std::size_t Word = sizeof(std::uint64_t);
    for (std::uint64_t word = 0; from + Word <= bytes.size(); from += Word) {
        std::memcpy(&word, bytes.data() + from, Word);
        if (word != 0) break;
    }
    while (from < bytes.size() && bytes[from] == '\0') ++from;
    return from;
}

}  // namespace

std::string writeScreenFile(const ScreenFileRows& rows) {
    std::string bytes;
    bytes.reserve(ScreenFileSize);
    for (const std::string& row : rows) {
        std::string line = row.substr(0, ScreenFileColumns);
        line.resize(ScreenFileColumns, ' ');
        bytes += line;
        bytes += "\r\n";
    }
    return bytes;
}

ScreenFileReader::ScreenFileReader() {
    rows_.fill(blankRow());
    line_.reserve(ScreenFileColumns);
}

void ScreenFileReader::endLine() {
    line_.resize(ScreenFileColumns, ' ');
    rows_[linesRead_++].swap(line_);
    line_.clear();
    line_.reserve(ScreenFileColumns);
    afterLineFeed_ = lineFeedFilledLine_ = false;
    if (linesRead_ == ScreenFileLineCount) complete_ = true;
}

void ScreenFileReader::take(char byte) {
    if (byte == '\0') return;
    if (byte == EndOfFileMark) {
        complete_ = true;
        if (!line_.empty()) endLine();
        return;
    }
    if (std::exchange(lineEndPending_, false) && byte == ControlChar::LineFeed) return;
    if (byte == ControlChar::CarriageReturn && !(afterLineFeed_ && !lineFeedFilledLine_)) {
        endLine();
        lineEndPending_ = true;
        return;
    }
    afterLineFeed_ = byte == ControlChar::LineFeed;
    lineFeedFilledLine_ = afterLineFeed_ && line_.size() == ScreenFileColumns - 1;
    if (line_.size() < ScreenFileColumns) line_ += byte;
}

// While the line is full, only a CR or 1Ah can matter: find the next one fast
// (a file of gigabytes without a line end is read at memchr speed). Returns the
// index of that byte, or bytes.size(); the LF state is brought up to it.
std::size_t ScreenFileReader::skipToLineEnd(std::string_view bytes, std::size_t from) {
    const char* start = bytes.data() + from;
    std::size_t length = bytes.size() - from;
    const void* cr = std::memchr(start, ControlChar::CarriageReturn, length);
    std::size_t stop = cr ? static_cast<std::size_t>(static_cast<const char*>(cr) - start) : length;
    if (const void* eof = std::memchr(start, EndOfFileMark, stop))
        stop = static_cast<std::size_t>(static_cast<const char*>(eof) - start);
    for (std::size_t i = stop; i > 0; --i) {  // the last byte kept before the stop
        if (start[i - 1] == '\0') continue;
        afterLineFeed_ = start[i - 1] == ControlChar::LineFeed;
        lineFeedFilledLine_ = false;
        break;
    }
    return from + stop;
}

void ScreenFileReader::followWritersLayout(std::string_view bytes) {
    constexpr std::size_t LineLength = ScreenFileColumns + 2;
    for (char byte : bytes) {
        std::size_t column = bytesFed_ % LineLength;
        char lineEnd = column == ScreenFileColumns ? ControlChar::CarriageReturn : ControlChar::LineFeed;
        bool fits = bytesFed_ < ScreenFileSize && (column < ScreenFileColumns || byte == lineEnd);
        if (!fits) {
            writersLayout_ = false;
            return;
        }
        asWritten_[bytesFed_++] = byte;
    }
}

void ScreenFileReader::feed(std::string_view bytes) {
    if (writersLayout_) followWritersLayout(bytes);
    for (std::size_t i = 0; i < bytes.size() && !complete_;) {
        if (line_.size() == ScreenFileColumns && !lineEndPending_ && !lineFeedFilledLine_) {
            i = skipToLineEnd(bytes, i);
            if (i == bytes.size()) break;
        }
        if (bytes[i] == '\0') {
            i = skipZeros(bytes, i);
            continue;
        }
        take(bytes[i++]);
    }
}

ScreenFileRows ScreenFileReader::finish() {
    if (writersLayout_ && bytesFed_ == ScreenFileSize) {
        for (std::size_t row = 0; row < rows_.size(); ++row)
            rows_[row].assign(asWritten_.data() + row * (ScreenFileColumns + 2), ScreenFileColumns);
    } else if (!complete_ && !line_.empty()) {
        endLine();
    }
    complete_ = true;
    writersLayout_ = false;
    return rows_;
}

bool isInWritersLayout(std::string_view bytes) {
    if (bytes.size() != ScreenFileSize) return false;
    for (std::size_t line = 0; line < ScreenFileLineCount; ++line) {
        std::string_view end = bytes.substr(line * (ScreenFileColumns + 2) + ScreenFileColumns, 2);
        if (end != "\r\n") return false;
    }
    return true;
}

ScreenFileRows readScreenFile(ByteSource& source) {
    constexpr std::size_t ChunkSize = std::size_t{64} * 1024;
    std::vector<char> buffer(ChunkSize);
    ScreenFileReader reader;
    while (!reader.complete()) {
        std::size_t count = source.read(buffer);
        if (count == 0) break;
        reader.feed(std::string_view(buffer.data(), count));
    }
    return reader.finish();
}

ScreenFileRows readScreenFile(std::string_view bytes) {
    ScreenFileReader reader;
    reader.feed(bytes);
    return reader.finish();
}

}  // namespace pcs
