// The writers the converter streams: a large art goes to the sink in pieces of
// bounded size, a sink's failure stops the writer, and a refused art hands the
// sink nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <functional>

#include "convert/convert_support.h"
#include "disk/sink_buffer.h"
#include "formats/art_files.h"
#include "formats/c_writer.h"
#include "formats/html_writer.h"
#include "formats/sauce.h"
#include "formats/text_writer.h"
#include "support/file_fixtures.h"

namespace pcs {
namespace {

using StreamedWriter = std::function<ArtWrite(const Art&, SinkBuffer&)>;

struct Writer {
    const char* name;
    StreamedWriter write;
};

const Writer Writers[] = {
    {"text", [](const Art& art, SinkBuffer& out) { return writeText(art, LineEnd::CrLf, Strictness::Lossy, out); }},
    {"html",
     [](const Art& art, SinkBuffer& out) {
         writeHtml(art, "big", out);
         return ArtWrite{};
     }},
    {"c",
     [](const Art& art, SinkBuffer& out) {
         writeCHeader(art, "big", out);
         return ArtWrite{};
     }},
    {"ansi", [](const Art& art, SinkBuffer& out) { return writeArtBytes(FileFormat::Ansi, art, out); }},
    {"ansi-utf8", [](const Art& art, SinkBuffer& out) { return writeArtBytes(FileFormat::AnsiUtf8, art, out); }},
    {"bin", [](const Art& art, SinkBuffer& out) { return writeArtBytes(FileFormat::Bin, art, out); }},
    {"xb", [](const Art& art, SinkBuffer& out) { return writeArtBytes(FileFormat::XBin, art, out); }},
};

// Letters in every attribute, no control bytes, SAUCE kept.
Art bigArt() {
    Art art = testing::colourArt(500, 400, false);
    art.sauce = Sauce{.title = "big", .date = "20260101"};
    return art;
}

TEST(StreamedOutput, ALargeArtGoesOutInPiecesOfBoundedSize) {
    Art readWithoutRecord = bigArt();  // as a file read without one: its width asks for one all the same
    readWithoutRecord.sauce->onlyWhereNeeded = true;
    for (const Art& art : {bigArt(), readWithoutRecord})
        for (const Writer& writer : Writers) {
            SCOPED_TRACE(std::string(writer.name) + (art.sauce->onlyWhereNeeded ? ", read without a record" : ""));
            std::size_t pieces = 0, largest = 0, total = 0;
            ByteSink count = [&](std::string_view piece) {
                ++pieces;
                largest = std::max(largest, piece.size());
                total += piece.size();
                return 0;
            };
            SinkBuffer out(count);
            ArtWrite written = writer.write(art, out);
            ASSERT_FALSE(written.error);
            ASSERT_EQ(out.finish(), 0);
            EXPECT_GE(total, art.cells.size());
            EXPECT_EQ(out.size(), total);
            EXPECT_GT(pieces, total / (std::size_t{128} * 1024));
            EXPECT_LE(largest, std::size_t{128} * 1024);
        }
}

TEST(StreamedOutput, TheSinksFailureEndsTheWrite) {
    const Art art = bigArt();
    for (const Writer& writer : Writers) {
        SCOPED_TRACE(writer.name);
        int calls = 0;
        ByteSink full = [&calls](std::string_view) {
            ++calls;
            return ENOSPC;
        };
        SinkBuffer out(full);
        (void)writer.write(art, out);
        EXPECT_EQ(out.finish(), ENOSPC);
        EXPECT_EQ(calls, 1);
    }
}

TEST(StreamedOutput, ARefusedArtHandsTheSinkNothing) {
    Art control = bigArt();
    control.at(400, 500).character = 0x1B;  // the last cell: refused only once every other was seen
    Art odd = testing::colourArt(81, 2, false);
    Art coloured = bigArt();
    const struct {
        const char* name;
        const Art& art;
        StreamedWriter write;
    } cases[] = {
        {"ansi with an escape byte", control, Writers[3].write},
        {"bin of an odd width", odd, Writers[5].write},
        {"text of colours, refusing them", coloured,
         [](const Art& art, SinkBuffer& out) { return writeText(art, LineEnd::Lf, Strictness::Refuse, out); }},
    };
    for (const auto& refused : cases) {
        SCOPED_TRACE(refused.name);
        std::size_t handed = 0;
        ByteSink count = [&handed](std::string_view piece) {
            handed += piece.size();
            return 0;
        };
        SinkBuffer out(count);
        ArtWrite written = refused.write(refused.art, out);
        EXPECT_TRUE(written.error);
        EXPECT_EQ(out.finish(), 0);
        EXPECT_EQ(handed, 0U);
    }
}

// The pieces go to the save's temporary file: a write that fails part way (a
// file-size limit of 4 KiB, under the first piece of 64 KiB) leaves the old
// output as it was and no temporary file.
TEST(StreamedOutput, AnOutputThatFailsPartWayLeavesTheOldFile) {
    testing::ScratchDirectory scratch;
    std::string input = (scratch / "in.xb").string(), output = (scratch / "out.html").string();
    testing::makeFile(input, writeArtBytes(FileFormat::XBin, testing::colourArt(200, 100, false)).bytes);
    testing::makeFile(output, "the old page\n");
    testing::ProcessResult result = testing::runProcess(
        {"/bin/sh", "-c", "ulimit -f 8 && exec \"$0\" convert \"$1\" \"$2\"", PCS_BINARY, input, output});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, "panelcraftsmith convert: " + output + ": cannot write: File too large\n");
    EXPECT_EQ(testing::contents(output), "the old page\n");
    int files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(scratch.path)) ++files;
    EXPECT_EQ(files, 2);
}

}  // namespace
}  // namespace pcs
