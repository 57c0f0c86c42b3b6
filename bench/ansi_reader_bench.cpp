// The ANSI reader inside one process: art of 64 KB to 4 MB (bytes per second
// stays the same when the reading is linear), UTF-8 art, UTF-8 ANSI as our
// writer writes it read back as a terminal lays it out, and hostile input of
// 1 MB: cursor moves without end, one sequence of parameters, erases over a
// tall page, erases of whole rows 1000 columns wide in colours that change.
#include <benchmark/benchmark.h>

#include <string>

#include "formats/ansi_reader.h"
#include "formats/ansi_utf8_writer.h"

namespace pcs {
namespace {

// Full rows of 80 columns of blocks and text (no line end, as art has it), a
// colour change every 8 columns; art
// taller than a page of 10,000 rows starts again at its top.
std::string artOfSize(std::size_t size, bool utf8) {
    const std::string blocks = utf8 ? "\xE2\x96\x88\xE2\x96\x93\xE2\x96\x92\xE2\x96\x91" : "\xDB\xB2\xB1\xB0";
    std::string art;
    art.reserve(size + 200);
    for (int row = 0; art.size() < size; ++row) {
        if (row > 0 && row % 9000 == 0) art += "\x1B[H";
        for (int column = 0; column < 80; column += 8) {
            art += "\x1B[" + std::to_string(30 + (row + column) % 8) + ";" + std::to_string(40 + row % 8) + "m";
            art += blocks + "Art!";
        }
    }
    return art;
}

void readArt(benchmark::State& state, bool utf8) {
    std::string art = artOfSize(static_cast<std::size_t>(state.range(0)), utf8);
    for (auto _ : state) {
        ArtRead read = readAnsi(art, {});
        if (read.error) state.SkipWithError(read.error->message.c_str());
        benchmark::DoNotOptimize(read);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(art.size()));
}

void readCp437Art(benchmark::State& state) { readArt(state, false); }
BENCHMARK(readCp437Art)->RangeMultiplier(4)->Range(64 << 10, 4 << 20)->Unit(benchmark::kMillisecond);

void readUtf8Art(benchmark::State& state) { readArt(state, true); }
BENCHMARK(readUtf8Art)->Arg(1 << 20)->Unit(benchmark::kMillisecond);

// 80 columns of blocks in a colour each, rows enough for about `size` bytes.
void readOurUtf8Ansi(benchmark::State& state) {
    Art art = blankArt(80, static_cast<int>(state.range(0) / 1200));
    for (std::size_t i = 0; i < art.cells.size(); ++i)
        art.cells[i] = {static_cast<std::uint8_t>(0xB0 + i % 4), static_cast<std::uint8_t>(i / 8 % 256)};
    std::string bytes = writeAnsiUtf8(art).bytes;
    for (auto _ : state) {
        ArtRead read = readAnsi(bytes, {.encoding = AnsiEncoding::Utf8, .layout = AnsiLayout::Terminal});
        if (read.error || read.art.height != art.height) state.SkipWithError("not read back");
        benchmark::DoNotOptimize(read);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(readOurUtf8Ansi)->RangeMultiplier(4)->Range(256 << 10, 4 << 20)->Unit(benchmark::kMillisecond);

void readHostile(benchmark::State& state, const std::string& start, const std::string& repeated, int width = 80) {
    std::string bytes = start;
    while (bytes.size() < (1 << 20)) bytes += repeated;
    for (auto _ : state) benchmark::DoNotOptimize(readAnsi(bytes, {.defaultWidth = width}));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(bytes.size()));
}

void endlessCursorMoves(benchmark::State& state) { readHostile(state, "", "\x1B[99999B\x1B[99999C\x1B[99999A"); }
BENCHMARK(endlessCursorMoves)->Unit(benchmark::kMillisecond);

void oneSequenceOfParameters(benchmark::State& state) { readHostile(state, "\x1B[", "1;"); }
BENCHMARK(oneSequenceOfParameters)->Unit(benchmark::kMillisecond);

void erasesOverATallPage(benchmark::State& state) {
    readHostile(state, "\x1B[1;1Hx\x1B[9999;1000Hy", "\x1B[1Jx\x1B[D\x1B[2K\x1B[1;1Hz\x1B[9999;1H\x1B[J");
}
BENCHMARK(erasesOverATallPage)->Unit(benchmark::kMillisecond);

// Each erase in a colour other than the page's fills its row: the most an erase costs.
void erasesInColour(benchmark::State& state) { readHostile(state, "x", "\x1B[44m\x1B[2K\x1B[41m\x1B[2K", 1000); }
BENCHMARK(erasesInColour)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pcs
