// The screen file format, and nothing else: 24 lines of 80 bytes of
// code page 437, each ended by CR LF. The writer gives the exact 1968 bytes; the
// reader is a pure function over bytes that also takes files written by other
// programs. Neither touches a file: safe_file_read.* and safe_file_write.* do.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace pcs {

inline constexpr int ScreenFileLineCount = 24;
inline constexpr std::size_t ScreenFileColumns = 80;
inline constexpr std::size_t ScreenFileSize = ScreenFileLineCount * (ScreenFileColumns + 2);  // 1968

// Rows 1-24, each exactly 80 bytes.
using ScreenFileRows = std::array<std::string, ScreenFileLineCount>;

// The file for these rows. Rows are written as stored, padded or cut to 80.
std::string writeScreenFile(const ScreenFileRows& rows);

// The reading rules, fed a chunk at a time, so a file of any size is read in
// constant memory:
// - a line ends at CR; an LF directly after that CR belongs to the line end;
// - an LF that does not follow a line-ending CR is a character, and so is a CR
//   directly after such an LF; zero bytes are dropped first, wherever they are;
// - 1Ah ends the file; so does the end of the bytes, which ends a last line;
// - line k is row k, padded with blanks or cut after its 80th character; lines
//   after the 24th are not read, rows after the last line are blank.
// Two deliberate additions, so that every design the editor saves loads back:
// - a file of exactly 1968 bytes laid out as the writer writes it (80 bytes,
//   CR LF, 24 times) is read as those 24 rows of 80 bytes, byte for byte: a
//   row may hold 1Ah, CR, LF and zero like any other byte;
// - a CR directly after an LF that was the 80th character ends the line.
//   Without it a design with an LF glyph in column 80 could not be saved and
//   loaded back, and load(save(load(x))) == load(x) would not hold.
class ScreenFileReader {
public:
    ScreenFileReader();
    // Takes the next bytes of the file.
    void feed(std::string_view bytes);
    // True once no later byte can change the rows (24 lines read, or 1Ah, and
    // the file can no longer be one written by the editor).
    bool complete() const { return complete_ && !writersLayout_; }
    // The end of the file: the rows read.
    ScreenFileRows finish();

private:
    void take(char byte);
    void endLine();
    std::size_t skipToLineEnd(std::string_view bytes, std::size_t from);
    void followWritersLayout(std::string_view bytes);

    ScreenFileRows rows_;
    std::array<char, ScreenFileSize> asWritten_{};  // the first bytes, while they may be the writer's
    std::size_t bytesFed_ = 0;
    bool writersLayout_ = true;  // every byte so far fits the writer's layout
    int linesRead_ = 0;
    std::string line_;                 // the line being read, at most 80 bytes kept
    bool lineEndPending_ = false;      // the last byte was a line-ending CR: an LF now is part of it
    bool afterLineFeed_ = false;       // the last byte kept in the line was an LF
    bool lineFeedFilledLine_ = false;  // ... and it was the 80th character
    bool complete_ = false;
};

// Where a reader takes its bytes from: fills the buffer, returns the count, 0 at
// the end (or on a failure, which the source keeps for its owner to ask about).
class ByteSource {
public:
    virtual ~ByteSource() = default;
    virtual std::size_t read(std::span<char> buffer) = 0;
};

// Whether these are exactly the bytes the writer writes for some rows (80 bytes
// and CR LF, 24 times): such a file is a screen file whatever its name.
bool isInWritersLayout(std::string_view bytes);

// Reads until the rows are complete or the source ends; never asks for more.
ScreenFileRows readScreenFile(ByteSource& source);
ScreenFileRows readScreenFile(std::string_view bytes);

}  // namespace pcs
