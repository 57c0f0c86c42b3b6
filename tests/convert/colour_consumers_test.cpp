// Coloured art checked by the programs that read it: the art viewer shows our
// ansi, bin and xb files in the colours of our PNG, cell by cell; libpng decodes
// our PNG to each cell's own colours; a browser has each cell's colours in the
// page; C and C++ compilers take the cells array.
#include <gtest/gtest.h>
#include <png.h>
#include <unistd.h>

#include <set>

#include "convert/convert_support.h"
#include "formats/bin.h"
#include "formats/pc_colours.h"
#include "support/file_fixtures.h"

namespace pcs {
namespace {

using testing::contents;
using testing::makeFile;
using testing::runConvert;
using testing::runProcess;

constexpr int Columns = 80;
constexpr int Rows = 30;  // more than a screen: any size goes through

// The colours each cell of 8x16 pixels shows, row after row.
using CellColours = std::vector<std::set<std::uint32_t>>;

CellColours cellColours(const std::string& path, int columns, int rows) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return {};
    image.format = PNG_FORMAT_RGB;
    std::vector<std::uint8_t> rgb(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) return {};
    if (image.width != static_cast<png_uint_32>(columns * 8) || image.height != static_cast<png_uint_32>(rows * 16))
        return {};
    CellColours cells(static_cast<std::size_t>(columns * rows));
    for (std::size_t y = 0; y < image.height; ++y)
        for (std::size_t x = 0; x < image.width; ++x) {
            const std::uint8_t* pixel = &rgb[3 * (y * image.width + x)];
            cells[(y / 16) * static_cast<std::size_t>(columns) + x / 8].insert(
                static_cast<std::uint32_t>(pixel[0] << 16 | pixel[1] << 8 | pixel[2]));
        }
    return cells;
}

std::uint32_t packed(const Rgb& colour) {
    return static_cast<std::uint32_t>(colour.red << 16 | colour.green << 8 | colour.blue);
}

// The cells whose colours differ, as "row,column" (the first few).
std::string differences(const CellColours& ours, const CellColours& theirs) {
    if (ours.size() != theirs.size()) return "images of other sizes";
    std::string list;
    int count = 0;
    for (std::size_t i = 0; i < ours.size(); ++i) {
        if (ours[i] == theirs[i]) continue;
        if (++count > 3) continue;
        list += std::to_string(i / Columns + 1) + "," + std::to_string(i % Columns + 1) + " (ours";
        for (std::uint32_t colour : ours[i]) list += " " + std::to_string(colour);
        list += ", theirs";
        for (std::uint32_t colour : theirs[i]) list += " " + std::to_string(colour);
        list += ") ";
    }
    return count == 0 ? "" : std::to_string(count) + " cells: " + list;
}

struct ColourFiles {
    testing::ScratchDirectory scratch;
    std::string path(const char* name) const { return (scratch / name).string(); }
    // The art as a bin file, converted by the program to `name`.
    explicit ColourFiles(bool iceColours) {
        Art art = testing::colourArt(Columns, Rows, iceColours);
        makeFile(scratch / "art.bin", writeBin(art).bytes);
    }
    std::string convert(const char* name) const {
        testing::ProcessResult result = runConvert({path("art.bin"), path(name)});
        EXPECT_EQ(result.status, 0) << result.err;
        return path(name);
    }
};

TEST(ColourConsumers, OurPngShowsEachCellInItsOwnColours) {
    for (bool ice : {false, true}) {
        SCOPED_TRACE(ice ? "iCE colours" : "blink");
        ColourFiles files(ice);
        CellColours cells = cellColours(files.convert("art.png"), Columns, Rows);
        ASSERT_EQ(cells.size(), static_cast<std::size_t>(Columns * Rows));
        Art art = testing::colourArt(Columns, Rows, ice);
        int wrong = 0;
        for (std::size_t i = 0; i < cells.size(); ++i) {
            std::uint8_t attribute = art.cells[i].attribute;
            std::set<std::uint32_t> expected = {packed(VgaColours[foregroundOf(attribute)]),
                                                packed(VgaColours[backgroundOf(attribute, ice)])};
            wrong += cells[i] != expected;
        }
        EXPECT_EQ(wrong, 0);
    }
}

// The viewer's ways, seen in its BIN and XBin loaders: it takes iCE colours from
// a BIN file's SAUCE only when told (-i), and draws bit 7 of a BIN or XBin cell
// as a bright background even in blink mode, where the PC shows the dark one
// between blinks. Those blinking cells are left out of the comparison.
std::string viewerDifferences(CellColours ours, CellColours theirs, const Art& art, bool binaryFile) {
    if (!art.iceColours && binaryFile && ours.size() == theirs.size())
        for (std::size_t i = 0; i < art.cells.size(); ++i)
            if (art.cells[i].attribute & BlinkBit) ours[i] = theirs[i];
    return differences(ours, theirs);
}

TEST(ColourConsumers, AnArtViewerShowsOurAnsiBinAndXBinInTheColoursOfOurPng) {
    REQUIRE_PROGRAM(viewer, "ansilove");
    for (bool ice : {false, true}) {
        SCOPED_TRACE(ice ? "iCE colours" : "blink");
        ColourFiles files(ice);
        Art art = testing::colourArt(Columns, Rows, ice);
        CellColours ours = cellColours(files.convert("art.png"), Columns, Rows);
        ASSERT_FALSE(ours.empty());
        for (std::string name : {"art.ans", "art.bin", "art.xb"}) {
            SCOPED_TRACE(name);
            bool binaryFile = name != "art.ans";
            std::string input = name == "art.bin" ? files.path("art.bin") : files.convert(name.c_str());
            std::string rendered = input + ".viewer.png";
            // -S: the width and the iCE flag from SAUCE, as the file says.
            std::vector<std::string> command = {*viewer, "-S", "-q", "-o", rendered, input};
            if (ice && name == "art.bin") command.insert(command.begin() + 1, "-i");
            testing::ProcessResult run = runProcess(command);
            ASSERT_EQ(run.status, 0) << run.err;
            EXPECT_EQ(viewerDifferences(ours, cellColours(rendered, Columns, Rows), art, binaryFile), "");
        }
    }
}

// The page's <pre> as the browser has it: for each cell of each row, its
// character and the classes of the span around it.
struct PageCell {
    std::string character;
    std::string classes;
};

std::vector<std::vector<PageCell>> pageCells(const std::string& dom) {
    std::size_t start = dom.find("<pre>"), end = dom.find("</pre>");
    std::vector<std::vector<PageCell>> rows(1);
    if (start == std::string::npos || end == std::string::npos) return {};
    std::string classes;
    for (std::size_t at = start + 5; at < end;) {
        if (dom.compare(at, 13, "<span class=\"") == 0) {
            std::size_t close = dom.find('"', at + 13);
            classes = dom.substr(at + 13, close - at - 13);
            at = dom.find('>', close) + 1;
        } else if (dom.compare(at, 7, "</span>") == 0) {
            classes.clear();
            at += 7;
        } else if (dom[at] == '\n') {
            rows.emplace_back();
            ++at;
        } else {
            std::size_t length = 1;
            while (at + length < end && (static_cast<unsigned char>(dom[at + length]) & 0xC0) == 0x80) ++length;
            rows.back().push_back({dom.substr(at, length), classes});
            at += length;
        }
    }
    return rows;
}

TEST(ColourConsumers, ABrowserHasEachCellsColoursInThePage) {
    REQUIRE_PROGRAM(browser, "chromium");
    ColourFiles files(true);
    std::string page = files.convert("art.html");
    testing::ScratchDirectory profile;
    testing::ProcessResult dumped = testing::dumpDom(*browser, page, profile.path);
    ASSERT_EQ(dumped.status, 0) << dumped.err;
    std::vector<std::vector<PageCell>> rows = pageCells(dumped.out);
    ASSERT_GE(rows.size(), static_cast<std::size_t>(Rows));
    Art art = testing::colourArt(Columns, Rows, true);
    int wrong = 0;
    for (int row = 1; row <= Rows; ++row) {
        ASSERT_EQ(rows[row - 1].size(), static_cast<std::size_t>(Columns)) << "row " << row;
        for (int column = 1; column <= Columns; ++column) {
            const Cell& cell = art.at(row, column);
            const PageCell& shown = rows[row - 1][column - 1];
            std::string expected = cell.attribute == PlainAttribute
                                       ? ""
                                       : "f" + std::to_string(foregroundOf(cell.attribute)) + " b" +
                                             std::to_string(backgroundOf(cell.attribute, true));
            wrong += shown.classes != expected || shown.character != std::string(1, static_cast<char>(cell.character));
        }
    }
    EXPECT_EQ(wrong, 0);
    EXPECT_NE(dumped.out.find(".f12{color:#ff5555}"), std::string::npos);  // the classes' colours are the VGA's
}

TEST(ColourConsumers, TheCellsArrayCompilesAsC11AndCxx17AndHoldsEveryCell) {
    ColourFiles files(false);
    std::string header = files.convert("art.h");
    std::string source = files.path("main.c");
    makeFile(source, "#include <stdio.h>\n#include \"" + header +
                         "\"\n"
                         "int main(void) {\n"
                         "    for (int i = 0; i < ART_ROWS * ART_COLUMNS; ++i) printf(\"%04X\\n\", art_cells[i]);\n"
                         "    return 0;\n}\n");
    std::string expected;
    Art art = testing::colourArt(Columns, Rows, false);
    for (const Cell& cell : art.cells) {
        std::array<char, 8> line{};
        std::snprintf(line.data(), line.size(), "%04X\n", cell.character | cell.attribute << 8);
        expected += line.data();
    }
    int compiled = 0;
    for (auto [compiler, standard] :
         {std::pair{"gcc", "-std=c11"}, {"g++", "-std=c++17"}, {"clang", "-std=c11"}, {"clang++", "-std=c++17"}}) {
        auto program = testing::findProgram(compiler);
        if (!program) continue;
        SCOPED_TRACE(compiler);
        std::string binary = files.path(compiler);
        std::vector<std::string> command = {*program, standard, "-Wall", "-Wextra", "-Wpedantic", "-Werror"};
        if (std::string(compiler).ends_with("++")) command.insert(command.end(), {"-x", "c++"});
        command.insert(command.end(), {source, "-o", binary});
        testing::ProcessResult built = runProcess(command);
        ASSERT_EQ(built.status, 0) << built.err;
        EXPECT_EQ(runProcess({binary}).out, expected);
        ++compiled;
    }
    if (compiled == 0) GTEST_SKIP() << "no C compiler installed";
}

}  // namespace
}  // namespace pcs
