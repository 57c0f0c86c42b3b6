// The screen file reader on any bytes: every row is 80 bytes and as the reading
// rules say, saving what was loaded and loading it again changes nothing, and
// the rows do not depend on how the file arrives (one feed, fuzz-chosen chunks,
// or a ByteSource). And the writer: a design saved is loaded back exactly.
#include <cstring>
#include <utility>
#include <vector>

#include "disk/screen_file.h"
#include "fuzz_support.h"

namespace {

using pcs::fuzz::require;

// Hands out the file in the chunks forEachChunk cuts, one per read.
class ChunkedSource final : public pcs::ByteSource {
public:
    explicit ChunkedSource(std::string_view bytes) {
        pcs::fuzz::forEachChunk(bytes, 200, [&](std::string_view chunk) { chunks_.push_back(chunk); });
    }
    std::size_t read(std::span<char> buffer) override {
        if (next_ == chunks_.size()) return 0;
        std::string_view chunk = chunks_[next_++];
        require(chunk.size() <= buffer.size(), "the reader's buffer takes a chunk");
        std::memcpy(buffer.data(), chunk.data(), chunk.size());
        return chunk.size();
    }

private:
    std::vector<std::string_view> chunks_;
    std::size_t next_ = 0;
};

// 1968 bytes of 24 lines of 80 bytes, each ended by CR LF: what the writer writes.
bool inTheWritersLayout(std::string_view bytes) {
    if (bytes.size() != pcs::ScreenFileSize) return false;
    for (std::size_t line = 0; line < pcs::ScreenFileLineCount; ++line)
        if (bytes.substr(line * 82 + 80, 2) != "\r\n") return false;
    return true;
}

// The reading rules of the header, a byte at a time and nothing else: the
// reader's fast paths (zeros a word at a time, full lines at memchr speed) must
// come to the same rows.
pcs::ScreenFileRows rowsByTheRules(std::string_view bytes) {
    pcs::ScreenFileRows rows;
    if (inTheWritersLayout(bytes)) {
        for (std::size_t k = 0; k < rows.size(); ++k) rows[k] = bytes.substr(k * 82, 80);
        return rows;
    }
    rows.fill(std::string(pcs::ScreenFileColumns, ' '));
    std::size_t lines = 0;
    std::string line;
    std::size_t length = 0;  // characters in the line, kept or cut
    bool lineEndPending = false, afterLineFeed = false, lineFeedWas80th = false;
    auto endLine = [&] {
        line.resize(pcs::ScreenFileColumns, ' ');
        rows[lines++] = std::exchange(line, {});
        length = 0;
        afterLineFeed = false;
    };
    for (char byte : bytes) {
        if (lines == rows.size()) break;
        if (byte == '\0') continue;
        if (byte == '\x1A') break;
        if (std::exchange(lineEndPending, false) && byte == '\n') continue;
        if (byte == '\r' && (!afterLineFeed || lineFeedWas80th)) {
            endLine();
            lineEndPending = true;
            continue;
        }
        afterLineFeed = byte == '\n';
        lineFeedWas80th = afterLineFeed && length == pcs::ScreenFileColumns - 1;
        if (length++ < pcs::ScreenFileColumns) line += byte;
    }
    if (length > 0 && lines < rows.size()) endLine();
    return rows;
}

// The input laid out as a design: 24 rows of 80 bytes, any byte values at all.
pcs::ScreenFileRows designOf(std::string_view bytes) {
    pcs::ScreenFileRows rows;
    for (std::size_t k = 0; k < rows.size(); ++k) {
        std::string_view piece = k * pcs::ScreenFileColumns < bytes.size()
                                     ? bytes.substr(k * pcs::ScreenFileColumns, pcs::ScreenFileColumns)
                                     : std::string_view{};
        rows[k] = piece;
        rows[k].resize(pcs::ScreenFileColumns, ' ');
    }
    return rows;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes = pcs::fuzz::bytesOf(data, size);
    const pcs::ScreenFileRows loaded = pcs::readScreenFile(bytes);
    for (const std::string& row : loaded) require(row.size() == pcs::ScreenFileColumns, "every row is 80 bytes");
    require(loaded == rowsByTheRules(bytes), "the rows the reading rules give");

    const std::string saved = pcs::writeScreenFile(loaded);
    require(saved.size() == pcs::ScreenFileSize, "a saved file is 1968 bytes");
    require(pcs::readScreenFile(saved) == loaded, "load(save(load(x))) == load(x)");

    pcs::ScreenFileReader chunked;
    pcs::fuzz::forEachChunk(bytes, 100, [&](std::string_view chunk) { chunked.feed(chunk); });
    require(chunked.finish() == loaded, "fed in chunks, the same rows as fed at once");

    const pcs::ScreenFileRows design = designOf(bytes);
    require(pcs::readScreenFile(pcs::writeScreenFile(design)) == design, "a design is saved and loaded exactly");

    ChunkedSource source(bytes);
    require(pcs::readScreenFile(source) == loaded, "read from a source, the same rows");
    return 0;
}
