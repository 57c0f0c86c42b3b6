#include "disk/screen_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>

namespace pcs {
namespace {

std::string padded(std::string text) {
    text.resize(80, ' ');
    return text;
}

// Rows as the reader gives them, written as the shorter texts they were padded from.
ScreenFileRows rowsOf(std::initializer_list<std::string> texts) {
    ScreenFileRows rows;
    rows.fill(padded(""));
    std::size_t i = 0;
    for (const std::string& text : texts) rows[i++] = padded(text);
    return rows;
}

std::string lines(int count, std::string_view prefix = "line") {
    std::string bytes;
    for (int i = 1; i <= count; ++i) bytes += std::string(prefix) + std::to_string(i) + "\r\n";
    return bytes;
}

TEST(ScreenFile, ASavedDesignIs1968BytesOfRowsAndLineEnds) {
    ScreenFileRows rows = rowsOf({"first", std::string(80, 'x')});
    for (int byte = 1; byte < 256; ++byte) rows[2 + byte / 80][byte % 80] = static_cast<char>(byte);
    std::string bytes = writeScreenFile(rows);
    ASSERT_EQ(bytes.size(), 1968u);
    for (int k = 0; k < 24; ++k) {
        EXPECT_EQ(bytes.substr(static_cast<std::size_t>(k) * 82, 80), rows[k]) << k;
        EXPECT_EQ(bytes.substr(k * 82 + 80, 2), "\r\n") << k;
    }
    EXPECT_EQ(writeScreenFile(rowsOf({})).size(), 1968u);
}

TEST(ScreenFile, ReadingRules) {
    struct Case {
        const char* name;
        std::string bytes;
        ScreenFileRows expected;
    };
    const std::string hundred(100, 'h');
    const std::string nineteen = std::string(79, 'n') + "\n";
    const Case cases[] = {
        {"empty file", "", rowsOf({})},
        {"CR LF", "ab\r\ncd\r\n", rowsOf({"ab", "cd"})},
        {"CR alone", "ab\rcd\r", rowsOf({"ab", "cd"})},
        {"empty lines", "\r\n\r\nc", rowsOf({"", "", "c"})},
        {"last line without CR", "ab\r\ncd", rowsOf({"ab", "cd"})},
        {"LF alone is a character", "ab\ncd\nef", rowsOf({"ab\ncd\nef"})},
        {"CR after a lone LF is a character", "ab\n\rcd\r\nef", rowsOf({"ab\n\rcd", "ef"})},
        {"LF CR LF CR", "a\n\r\n\rb\rc", rowsOf({"a\n\r\n\rb", "c"})},
        {"CR CR is two line ends", "a\r\rb", rowsOf({"a", "", "b"})},
        {"LF after CR LF is a character", "a\r\n\nb\r", rowsOf({"a", "\nb"})},
        {"zero bytes dropped", std::string("a\0b\r\0\nc\0", 8), rowsOf({"ab", "c"})},
        {"zero between LF and CR", std::string("a\n\0\rb\r", 6), rowsOf({"a\n\rb"})},
        {"1Ah ends the file", lines(3) + "\x1A" + lines(5, "more"), rowsOf({"line1", "line2", "line3"})},
        {"1Ah inside a line",
         "ab\x1A"
         "cd\r\n",
         rowsOf({"ab"})},
        {"long line cut to 80", hundred + "\r\nnext", rowsOf({std::string(80, 'h'), "next"})},
        {"short line padded", "12345\r\n", rowsOf({"12345"})},
        {"control and high bytes kept", "\x01\x07\x1B\xDB\xFF\r\n", rowsOf({"\x01\x07\x1B\xDB\xFF"})},
        {"LF past column 80 then CR keeps the line", std::string(80, 'a') + "\n\rrest\r\nnext",
         rowsOf({std::string(80, 'a'), "next"})},
        {"LF in column 80 then CR ends the line", nineteen + "\r\nnext\r\n", rowsOf({nineteen, "next"})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(readScreenFile(c.bytes), c.expected);
    }
}

TEST(ScreenFile, AtMost24Lines) {
    ScreenFileRows rows = readScreenFile(lines(30));
    EXPECT_EQ(rows[23], padded("line24"));
    EXPECT_EQ(rows[0], padded("line1"));
}

std::string randomFile(std::mt19937& random) {
    // Runs of text long enough to pass column 80, between the bytes the rules
    // care about, so that every rule meets every other and the cut.
    static constexpr char Interesting[] = {'\r', '\n', '\0', '\x1A', ' ', '\xDB'};
    std::uniform_int_distribution<int> pieces(0, 120), pick(0, 9), run(0, 90), any(0, 255);
    std::string bytes;
    for (int piece = pieces(random); piece > 0; --piece) {
        int p = pick(random);
        if (p < 6) bytes += Interesting[p];
        else if (p < 8) bytes += std::string(static_cast<std::size_t>(run(random)), 'a');
        else bytes += static_cast<char>(any(random));
    }
    return bytes;
}

TEST(ScreenFile, LoadSaveLoadIsLoadAndChunkingDoesNotMatter) {
    std::mt19937 random(1968);
    for (int trial = 0; trial < 3000; ++trial) {
        std::string bytes = randomFile(random);
        if (trial % 2 == 0) std::replace(bytes.begin(), bytes.end(), '\x1A', 'z');  // long files too
        SCOPED_TRACE(trial);
        ScreenFileRows loaded = readScreenFile(bytes);
        for (const std::string& row : loaded) ASSERT_EQ(row.size(), 80u);
        ASSERT_EQ(readScreenFile(writeScreenFile(loaded)), loaded);

        ScreenFileReader byteByByte;
        for (char c : bytes) byteByByte.feed(std::string_view(&c, 1));
        ASSERT_EQ(byteByByte.finish(), loaded);
    }
}

// Gigabytes of one byte and no line end, made as they are asked for.
class EndlessLine final : public ByteSource {
public:
    EndlessLine(std::uint64_t size, char fill) : left_(size), fill_(fill) {}
    std::size_t read(std::span<char> buffer) override {
        std::size_t count = static_cast<std::size_t>(std::min<std::uint64_t>(left_, buffer.size()));
        std::memset(buffer.data(), fill_, count);
        left_ -= count;
        largestAsk_ = std::max(largestAsk_, buffer.size());
        return count;
    }
    std::uint64_t left_;
    std::size_t largestAsk_ = 0;
    char fill_;
};

TEST(ScreenFile, GigabytesWithoutALineEndGiveTheirFirstRow) {
    for (char fill : {'g', '\0'}) {
        SCOPED_TRACE(static_cast<int>(fill));
        EndlessLine source(3ull << 30, fill);
        ScreenFileRows rows = readScreenFile(source);
        EXPECT_EQ(rows[0], fill ? std::string(80, fill) : padded(""));
        EXPECT_EQ(rows[1], padded(""));
        EXPECT_EQ(source.left_, 0u);                // read to the end: a CR could still have come
        EXPECT_LE(source.largestAsk_, 64u * 1024);  // in chunks, never the whole
    }
}

// A file as the editor writes it loads back byte for byte, whatever the rows hold;
// a file that only nearly has that layout keeps the reading rules.
TEST(ScreenFile, TheWritersOwnLayoutLoadsBackByteForByte) {
    ScreenFileRows design = rowsOf({std::string("A\rB\nC\x1A") + "D", "", std::string("zero\0here", 9), "\n", "\x1A"});
    const std::string saved = writeScreenFile(design);
    EXPECT_EQ(readScreenFile(saved), design);

    struct Case {
        const char* name;
        std::string bytes;
        ScreenFileRows expected;
    };
    const Case nearly[] = {
        {"one byte more", saved + "x", rowsOf({"A", "B\nC"})},
        {"one byte less", saved.substr(0, ScreenFileSize - 1), rowsOf({"A", "B\nC"})},
        {"a line end swapped", saved.substr(0, 80) + "\n\r" + saved.substr(82), rowsOf({"A", "B\nC"})},
    };
    for (const Case& c : nearly) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(readScreenFile(c.bytes), c.expected);
        ScreenFileReader chunked;  // the same a byte at a time
        for (char byte : c.bytes) chunked.feed(std::string_view(&byte, 1));
        EXPECT_EQ(chunked.finish(), c.expected);
    }
}

TEST(ScreenFile, ReadingStopsOnceTheRowsAreComplete) {
    struct Counting final : ByteSource {
        std::string bytes = lines(24) + std::string(1 << 20, 'x');
        std::size_t offset = 0;
        std::size_t read(std::span<char> buffer) override {
            std::size_t count = std::min(buffer.size(), bytes.size() - offset);
            std::memcpy(buffer.data(), bytes.data() + offset, count);
            offset += count;
            return count;
        }
    } source;
    readScreenFile(source);
    EXPECT_LE(source.offset, 64u * 1024);
}

}  // namespace
}  // namespace pcs
