// A design in 07h, never coloured, gives the same bytes in every output as the
// converter wrote before art had colours and sizes: the files in golden/ were
// written then, from golden/plain.scr (full rows, empty rows after them, a blank
// last row), on the 1st of January 2026. A PNG deflated since with other
// settings is its golden's picture: the same pixels, header and palette.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "convert/convert_support.h"
#include "convert/png_cells.h"
#include "support/file_fixtures.h"

namespace pcs {
namespace {

using testing::contents;

const std::filesystem::path Golden = PCS_GOLDEN_DIR;

// The day the golden files were written, for the SAUCE date.
struct FixedDate {
    FixedDate() { ::setenv("SOURCE_DATE_EPOCH", "1767225600", 1); }
    ~FixedDate() { ::unsetenv("SOURCE_DATE_EPOCH"); }
    FixedDate(const FixedDate&) = delete;
    FixedDate& operator=(const FixedDate&) = delete;
};

struct Case {
    const char* output;  // in golden/ (the C header as .h.golden, away from the style checks)
    std::vector<std::string> options;
};

const Case Cases[] = {
    {"plain.txt", {}},
    {"plain-crlf.txt", {"--crlf"}},
    {"plain.ans", {"--title", "A Plain Design", "--author", "Tester", "--group", "Panel"}},
    {"plain.html", {"--title", "A Plain Design"}},
    {"plain.h", {"--name", "plain"}},
    {"plain.png", {}},
    {"plain-2.png", {"--scale", "2"}},
};

// The signature, IHDR (size, bit depth, colour type) and PLTE come before the
// image data, whose deflated bytes may differ.
void expectTheSamePicture(const std::string& output, const std::filesystem::path& golden) {
    std::string made = contents(output), kept = contents(golden);
    std::size_t header = kept.find("IDAT");
    ASSERT_NE(header, std::string::npos);
    EXPECT_EQ(made.substr(0, header - 4), kept.substr(0, header - 4));
    testing::PngPixels ours = testing::pngPixels(output), theirs = testing::pngPixels(golden.string());
    ASSERT_FALSE(ours.rgb.empty());
    EXPECT_EQ(ours.width, theirs.width);
    EXPECT_EQ(ours.height, theirs.height);
    EXPECT_TRUE(ours.rgb == theirs.rgb) << "the pixels differ";
}

// The input given as screen file, as bin and as xb: the same cells, the same bytes.
TEST(ByteIdentity, APlainDesignGivesTodaysBytesInEveryOutputFromEveryInput) {
    FixedDate date;
    testing::ScratchDirectory scratch;
    std::vector<std::string> inputs = {(Golden / "plain.scr").string()};
    for (const char* through : {"plain.bin", "plain.xb"}) {
        testing::ProcessResult made = testing::runConvert({inputs[0], (scratch / through).string()});
        ASSERT_EQ(made.status, 0) << made.err;
        inputs.push_back((scratch / through).string());
    }
    bool font = std::filesystem::exists(PCS_DEFAULT_FONT);
    for (const std::string& input : inputs) {
        for (const Case& c : Cases) {
            SCOPED_TRACE(input + " to " + c.output);
            if (!font && std::string(c.output).ends_with(".png")) continue;
            std::string output = (scratch / ("out-" + std::string(c.output))).string();
            std::vector<std::string> arguments = c.options;
            arguments.insert(arguments.end(), {input, output});
            testing::ProcessResult result = testing::runConvert(arguments);
            ASSERT_EQ(result.status, 0) << result.err;
            EXPECT_EQ(result.err, "");
            std::string golden = std::string(c.output) + (std::string(c.output).ends_with(".h") ? ".golden" : "");
            if (golden.ends_with(".png")) {
                expectTheSamePicture(output, Golden / golden);
                continue;
            }
            EXPECT_TRUE(contents(output) == contents(Golden / golden)) << "the bytes differ";
        }
    }
}

}  // namespace
}  // namespace pcs
