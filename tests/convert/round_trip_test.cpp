// Designs through one format and back: the text output read again gives the
// same design, and so does the ansi output, for every byte the formats hold.
#include <gtest/gtest.h>

#include "convert/control_bytes.h"
#include "convert/convert_support.h"
#include "formats/screen_rows.h"
#include "formats/text_reader.h"

namespace pcs {
namespace {

TEST(RoundTrip, EveryByteButZeroThroughTextAndAScreenFileAndBack) {
    // The screen file's layout holds every byte; text every byte but 0, FFh as U+00A0.
    ScreenFileRows glyphs = testing::everyGlyphDesign(std::string_view("\0", 1));
    glyphs[20] = std::string(79, ' ') + '\xFF';  // a no-break space is no trailing blank
    for (const ScreenFileRows& design : {glyphs, testing::boxDesign()}) {
        for (LineEnd lineEnd : {LineEnd::Lf, LineEnd::CrLf}) {
            std::string text = testing::textOf(design, lineEnd);
            TextArtRead read = readTextArt(text, Strictness::Refuse);
            ASSERT_FALSE(read.error) << read.error->message;
            const ScreenFileRows rows = screenRowsFromArt(read.art);
            EXPECT_EQ(rows, design);
            EXPECT_EQ(readScreenFile(writeScreenFile(rows)), design);
        }
    }
}

TEST(RoundTrip, AnsiReadsBackAsTheDesign) {
    ScreenFileRows design = testing::everyGlyphDesign("\x07\x08\x09\x0A\x0D\x1A\x1B");
    design[20] = std::string(80, '\xDB');  // a full row, then an empty one, then a full one at the end
    design[23] = std::string(80, '\xC4');
    ScreenFileRows fitted = design;
    ASSERT_FALSE(testing::fitRows(fitted, FileFormat::Ansi, Strictness::Refuse).error);
    for (bool sauce : {false, true}) {
        std::string ansi = testing::ansiOf(fitted,
                                           sauce ? std::optional<Sauce>(Sauce{.date = "20260101"}) : std::nullopt);
        TextArtRead read = readTextArt(ansi, Strictness::Refuse, TextEncoding::Cp437);
        ASSERT_FALSE(read.error) << read.error->message;
        EXPECT_EQ(testing::textOf(screenRowsFromArt(read.art), LineEnd::Lf), testing::textOf(fitted, LineEnd::Lf));
    }
}

}  // namespace
}  // namespace pcs
