// Shared by the converter's tests: sample designs, a scratch directory, and a
// run of a real program (the converter itself, a compiler, a viewer) with its
// output and status.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "convert/control_bytes.h"
#include "disk/screen_file.h"
#include "formats/art.h"
#include "formats/text_writer.h"

namespace pcs::testing {

// A double box around the rows, a single box with junctions inside, pen-line
// corners, text with the characters every output escapes.
ScreenFileRows boxDesign();
// All 256 bytes in rows 1-16 (16 a row, each beside its neighbours so that box
// and block glyphs meet), then the same spaced out; `skip` bytes are blanks.
ScreenFileRows everyGlyphDesign(std::string_view skip = {});

// The converter's outputs and byte fitting for a design of 24 rows of 80
// characters in 07h, the shape a screen file holds.
std::string textOf(const ScreenFileRows& rows, LineEnd lineEnd);
std::string ansiOf(const ScreenFileRows& rows, const std::optional<Sauce>& sauce);
ArtFitted fitRows(ScreenFileRows& rows, FileFormat format, Strictness strictness);
// A row without its trailing blanks and zero bytes, and its text.
std::string_view trimmedRow(std::string_view row);
std::string rowGlyphs(std::string_view row);

// Letters in every attribute, cell after cell, over `width` x `height` cells.
Art colourArt(int width, int height, bool iceColours);

struct ScratchDirectory {
    std::filesystem::path path;
    ScratchDirectory();
    ~ScratchDirectory();
    std::filesystem::path operator/(std::string_view name) const { return path / name; }
};

struct ProcessResult {
    int status = -1;  // the exit status, or -1 when it did not exit
    std::string out;
    std::string err;
};

// Runs the program with these arguments (no shell), standard input fed from
// `input`, in `directory` when given.
ProcessResult runProcess(const std::vector<std::string>& arguments, std::string_view input = {},
                         const std::optional<std::filesystem::path>& directory = std::nullopt);
// The converter: `panelcraftsmith convert ARGUMENTS`.
ProcessResult runConvert(const std::vector<std::string>& arguments, std::string_view input = {});

// The page's DOM as a headless browser has it after loading, with its own
// profile directory.
ProcessResult dumpDom(const std::string& browser, const std::string& page, const std::filesystem::path& profile);

// The full path of a program on PATH, or nothing.
std::optional<std::string> findProgram(std::string_view name);

}  // namespace pcs::testing

// Skips the test when the program is not installed.
// The variable is a declarator, which parentheses would break.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define REQUIRE_PROGRAM(variable, name)                                                        \
    auto variable = testing::findProgram(name);                                                \
    if (!(variable)) {                                                                         \
        GTEST_SKIP() << (name) << " is not installed: scripts/ensure-packages.sh installs it"; \
    }
// NOLINTEND(bugprone-macro-parentheses)
