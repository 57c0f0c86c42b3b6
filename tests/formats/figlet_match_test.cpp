// Debian's FIGlet fonts, where figlet and its fonts are installed: with
// figlet's defaults each draws what figlet draws, byte for byte, at widths
// that break lines, and at full width.
#include <gtest/gtest.h>

#include <filesystem>

#include "convert/convert_support.h"
#include "formats/letter_font.h"
#include "formats/lettering.h"
#include "platform/cp437.h"

namespace pcs {
namespace {

// Each installed .flf font draws one text twice, through letterText and through a figlet process
// given the same width and layout, and the two outputs must be equal as strings. asText brings the
// drawn lines into the form figlet prints: cells are taken row by row from row * width + column,
// turned from code page 437 into UTF-8, and each row ends in a line feed. Trailing blanks count in
// the comparison.
std::string asText(const std::vector<LetteredLine>& lines) {
    std::string text;
    for (const LetteredLine& line : lines)
        for (int row = 0; row < line.height; ++row) {
            std::string bytes;
            for (int column = 0; column < line.width; ++column)
                bytes += static_cast<char>(line.cells[static_cast<std::size_t>(row * line.width + column)].character);
            text += cp437ToUtf8(bytes) + "\n";
        }
    return text;
}

TEST(FigletMatch, DebiansFontsDrawWhatFigletDraws) {
    REQUIRE_PROGRAM(figlet, "figlet");
    // Slashes, angle brackets, bars and underscores stand next to each other so that smushing has
    // pairs to join, and the double blank checks that runs of spaces are kept.
    const std::string text = "Quick brown foxes {jump} [over] (lazy) dogs: 0123456789 /\\ <> _|_ a  b ~!@#$%^&*";
    int fonts = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/usr/share/figlet")) {
        if (entry.path().extension() != ".flf") continue;
        ++fonts;
        FontLoad font = loadFont(entry.path().string());
        ASSERT_TRUE(font.font) << font.error;
        // 80 and 33 columns make the same text break at different places.
        for (int width : {80, 33}) {
            for (bool fullWidth : {false, true}) {
                SCOPED_TRACE(entry.path().string() + " at " + std::to_string(width) +
                             (fullWidth ? ", full width" : ""));
                std::vector<std::string> arguments = {*figlet, "-w", std::to_string(width), "-f",
                                                      entry.path().string()};
                if (fullWidth) arguments.emplace_back("-W");
                arguments.push_back(text);
                testing::ProcessResult theirs = testing::runProcess(arguments);
                ASSERT_EQ(theirs.status, 0) << theirs.err;
                EXPECT_EQ(asText(letterText(*font.font, text, {.fullWidth = fullWidth}, width)), theirs.out);
            }
        }
    }
    // Without this count, a directory holding no .flf files would let the test pass with nothing
    // compared.
    EXPECT_GT(fonts, 10);
}

}  // namespace
}  // namespace pcs
