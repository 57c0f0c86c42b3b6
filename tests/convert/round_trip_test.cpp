// Designs through one format and back: the text output read again gives the
// same design, and so does the ansi output, for every byte the formats hold.
#include <gtest/gtest.h>

#include "convert/ansi_writer.h"
#include "convert/control_bytes.h"
#include "convert/convert_support.h"
#include "convert/text_reader.h"
#include "convert/text_writer.h"

namespace pcs {
namespace {

// 0 and FFh show as blanks, so their text is a blank, which reads back as 20h.
ScreenFileRows asShown(ScreenFileRows rows) {
    for (std::string& row : rows)
        for (char& byte : row)
            if (byte == '\0' || byte == '\xFF') byte = ' ';
    return rows;
}

TEST(RoundTrip, TextToScreenToTextForEveryGlyphTheScreenFileKeeps) {
    // CR and 1Ah end a line and the file in a screen file: the two bytes it cannot keep.
    for (const ScreenFileRows& design : {testing::everyGlyphDesign("\x0D\x1A"), testing::boxDesign()}) {
        std::string text = designToText(design, LineEnd::Lf);
        DesignRead read = readDesignText(text, TextEncoding::Utf8, Strictness::Refuse);
        ASSERT_FALSE(read.error) << read.error->message;
        EXPECT_EQ(read.rows, asShown(design));
        ScreenFileRows loaded = readScreenFile(writeScreenFile(read.rows));
        EXPECT_EQ(designToText(loaded, LineEnd::Lf), text);
    }
}

TEST(RoundTrip, TextWithCrLfAndTheFullByteRangeReadsBack) {
    ScreenFileRows design = testing::everyGlyphDesign();
    DesignRead read = readDesignText(designToText(design, LineEnd::CrLf), TextEncoding::Utf8, Strictness::Refuse);
    ASSERT_FALSE(read.error) << read.error->message;
    EXPECT_EQ(read.rows, asShown(design));
}

TEST(RoundTrip, AnsiReadsBackAsTheDesign) {
    ScreenFileRows design = testing::everyGlyphDesign("\x07\x08\x09\x0A\x0D\x1A\x1B");
    design[20] = std::string(80, '\xDB');  // a full row, then an empty one, then a full one at the end
    design[23] = std::string(80, '\xC4');
    ScreenFileRows fitted = design;
    ASSERT_FALSE(fitRowsToFormat(fitted, Format::Ansi, Strictness::Refuse).error);
    for (bool sauce : {false, true}) {
        std::string ansi = designToAnsi(
            fitted, sauce ? std::optional<SauceFields>(SauceFields{.date = "20260101"}) : std::nullopt);
        DesignRead read = readDesignText(ansi, TextEncoding::Cp437, Strictness::Refuse);
        ASSERT_FALSE(read.error) << read.error->message;
        EXPECT_EQ(designToText(read.rows, LineEnd::Lf), designToText(fitted, LineEnd::Lf));
    }
}

}  // namespace
}  // namespace pcs
