// The converter's work inside one process, without starting it: each output
// built from a design whose every row is full, in 07h and in colour, the text
// and the art formats read back, and the PNG drawn with the default console
// font and encoded (zlib's deflate, chunks framed by the writer).
#include <benchmark/benchmark.h>

#include <string>

#include "formats/ansi_reader.h"
#include "formats/ansi_writer.h"
#include "formats/bin.h"
#include "formats/c_writer.h"
#include "formats/html_writer.h"
#include "formats/png_writer.h"
#include "formats/psf_font.h"
#include "formats/screen_rows.h"
#include "formats/text_reader.h"
#include "formats/text_writer.h"
#include "formats/xbin.h"

namespace pcs {
namespace {

Art fullArt(int height, bool coloured) {
    const std::string text = " \xDA\xC4\xC4\xC2\xC4\xBF Menu item \xB0\xB1\xB2\xDB \xC9\xCD\xCD\xBB <&> \"q\" ";
    Art art = blankArt(80, height);
    for (std::size_t i = 0; i < art.cells.size(); ++i) {
        art.cells[i].character = static_cast<std::uint8_t>(text[i % text.size()]);
        if (coloured) art.cells[i].attribute = static_cast<std::uint8_t>(i / 7 % 256);
    }
    return art;
}

void textOutput(benchmark::State& state) {
    Art art = fullArt(24, false);
    for (auto _ : state) benchmark::DoNotOptimize(writeText(art, LineEnd::Lf, Strictness::Refuse));
}
BENCHMARK(textOutput);

void ansiOutput(benchmark::State& state) {
    Art art = fullArt(24, state.range(0) != 0);
    art.sauce = Sauce{.title = "Menu", .date = "20260101"};
    for (auto _ : state) benchmark::DoNotOptimize(writeAnsi(art));
}
BENCHMARK(ansiOutput)->Arg(0)->Arg(1);

void htmlOutput(benchmark::State& state) {
    Art art = fullArt(24, state.range(0) != 0);
    for (auto _ : state) benchmark::DoNotOptimize(writeHtml(art, "Menu"));
}
BENCHMARK(htmlOutput)->Arg(0)->Arg(1);

void cHeaderOutput(benchmark::State& state) {
    Art art = fullArt(24, state.range(0) != 0);
    for (auto _ : state) benchmark::DoNotOptimize(writeCHeader(art, "menu"));
}
BENCHMARK(cHeaderOutput)->Arg(0)->Arg(1);

void textInput(benchmark::State& state) {
    std::string text = writeText(fullArt(24, false), LineEnd::Lf, Strictness::Refuse).bytes;
    for (auto _ : state) benchmark::DoNotOptimize(readTextArt(text, Strictness::Refuse));
}
BENCHMARK(textInput);

// Coloured art of range(0) rows read from each format.
void ansiInput(benchmark::State& state) {
    std::string bytes = writeAnsi(fullArt(static_cast<int>(state.range(0)), true)).bytes;
    for (auto _ : state) benchmark::DoNotOptimize(readAnsi(bytes, {}));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(ansiInput)->Arg(24)->Arg(500);

void binInput(benchmark::State& state) {
    std::string bytes = writeBin(fullArt(static_cast<int>(state.range(0)), true)).bytes;
    for (auto _ : state) benchmark::DoNotOptimize(readBin(bytes));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(binInput)->Arg(24)->Arg(500);

void xbinInput(benchmark::State& state) {
    std::string bytes = writeXBin(fullArt(static_cast<int>(state.range(0)), true)).bytes;
    for (auto _ : state) benchmark::DoNotOptimize(readXBin(bytes));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(xbinInput)->Arg(24)->Arg(500);

void xbinCompressedInput(benchmark::State& state) {
    Art art = fullArt(static_cast<int>(state.range(0)), true);
    art.compression = CompressedCells{};
    std::string bytes = writeXBin(art).bytes;
    for (auto _ : state) benchmark::DoNotOptimize(readXBin(bytes));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(xbinCompressedInput)->Arg(500);

// 80 x range(0) cells in colour as read from a compressed XBin, written back:
// every row as read (range(1) 0), or every row compressed anew (1).
void xbinCompressedOutput(benchmark::State& state) {
    Art art = fullArt(static_cast<int>(state.range(0)), true);
    art.compression = CompressedCells{};
    Art read = readXBin(writeXBin(art).bytes).art;
    if (state.range(1) != 0) read.compression->rows.clear();
    std::size_t size = 0;
    for (auto _ : state) {
        ArtWrite written = writeXBin(read);
        size = written.bytes.size();
        benchmark::DoNotOptimize(written);
    }
    state.counters["bytes"] = static_cast<double>(size);
}
BENCHMARK(xbinCompressedOutput)->Args({500, 0})->Args({500, 1});

void loadFont(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(loadPsfFont(PCS_DEFAULT_FONT));
}
BENCHMARK(loadFont);

// Drawn and encoded: 24 rows in 07h at scale 1 and 2 (the 1-bit image), and
// 24 and 500 rows in colour (the 4-bit one).
void pngOutput(benchmark::State& state) {
    FontParse loaded = loadPsfFont(PCS_DEFAULT_FONT);
    if (!loaded.font) return state.SkipWithError("the default font is not installed");
    Art art = fullArt(static_cast<int>(state.range(0)), state.range(1) != 0);
    for (auto _ : state) benchmark::DoNotOptimize(writePng(art, *loaded.font, static_cast<int>(state.range(2))));
}
BENCHMARK(pngOutput)->Args({24, 0, 1})->Args({24, 0, 2})->Args({24, 1, 1})->Args({500, 1, 1});

}  // namespace
}  // namespace pcs
