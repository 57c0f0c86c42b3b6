// The screen file reader on any bytes: every row is 80 bytes, saving what was
// loaded and loading it again changes nothing, and the rows do not depend on
// how the file arrives (one feed, fuzz-chosen chunks, or a ByteSource).
#include <cstring>
#include <vector>

#include "files/screen_file.h"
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes = pcs::fuzz::bytesOf(data, size);
    const pcs::ScreenFileRows loaded = pcs::readScreenFile(bytes);
    for (const std::string& row : loaded) require(row.size() == pcs::ScreenFileColumns, "every row is 80 bytes");

    const std::string saved = pcs::writeScreenFile(loaded);
    require(saved.size() == pcs::ScreenFileSize, "a saved file is 1968 bytes");
    require(pcs::readScreenFile(saved) == loaded, "load(save(load(x))) == load(x)");

    pcs::ScreenFileReader chunked;
    pcs::fuzz::forEachChunk(bytes, 100, [&](std::string_view chunk) { chunked.feed(chunk); });
    require(chunked.finish() == loaded, "fed in chunks, the same rows as fed at once");

    ChunkedSource source(bytes);
    require(pcs::readScreenFile(source) == loaded, "read from a source, the same rows");
    return 0;
}
