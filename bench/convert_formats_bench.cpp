// The converter's work inside one process, without starting it: each output
// built from a design whose every row is full, the text read back, and the PNG
// drawn with the default console font and encoded by libpng.
#include <benchmark/benchmark.h>

#include <string>

#include "convert/ansi_writer.h"
#include "convert/c_header_writer.h"
#include "convert/design_image.h"
#include "convert/html_writer.h"
#include "convert/png_writer.h"
#include "convert/psf_font.h"
#include "convert/text_reader.h"
#include "convert/text_writer.h"

namespace pcs {
namespace {

ScreenFileRows fullRows() {
    const std::string text = " \xDA\xC4\xC4\xC2\xC4\xBF Menu item \xB0\xB1\xB2\xDB \xC9\xCD\xCD\xBB <&> \"q\" ";
    ScreenFileRows rows;
    for (std::string& row : rows) {
        while (row.size() < ScreenFileColumns) row += text;
        row.resize(ScreenFileColumns);
    }
    return rows;
}

void textOutput(benchmark::State& state) {
    ScreenFileRows rows = fullRows();
    for (auto _ : state) benchmark::DoNotOptimize(designToText(rows, LineEnd::Lf));
}
BENCHMARK(textOutput);

void ansiOutput(benchmark::State& state) {
    ScreenFileRows rows = fullRows();
    SauceFields fields{.title = "Menu", .date = "20260101"};
    for (auto _ : state) benchmark::DoNotOptimize(designToAnsi(rows, fields));
}
BENCHMARK(ansiOutput);

void htmlOutput(benchmark::State& state) {
    ScreenFileRows rows = fullRows();
    for (auto _ : state) benchmark::DoNotOptimize(designToHtml(rows, "Menu"));
}
BENCHMARK(htmlOutput);

void cHeaderOutput(benchmark::State& state) {
    ScreenFileRows rows = fullRows();
    for (auto _ : state) benchmark::DoNotOptimize(designToCHeader(rows, "menu"));
}
BENCHMARK(cHeaderOutput);

void textInput(benchmark::State& state) {
    std::string text = designToText(fullRows(), LineEnd::Lf);
    for (auto _ : state) benchmark::DoNotOptimize(readDesignText(text, TextEncoding::Utf8, Strictness::Refuse));
}
BENCHMARK(textInput);

void loadFont(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(loadPsfFont(PCS_DEFAULT_FONT));
}
BENCHMARK(loadFont);

void drawWithFont(benchmark::State& state) {
    FontParse loaded = loadPsfFont(PCS_DEFAULT_FONT);
    if (!loaded.font) return state.SkipWithError("the default font is not installed");
    ScreenFileRows rows = fullRows();
    for (auto _ : state) benchmark::DoNotOptimize(drawDesign(rows, *loaded.font, static_cast<int>(state.range(0))));
}
BENCHMARK(drawWithFont)->Arg(1)->Arg(2);

void encodeAsPng(benchmark::State& state) {
    FontParse loaded = loadPsfFont(PCS_DEFAULT_FONT);
    if (!loaded.font) return state.SkipWithError("the default font is not installed");
    DesignImage drawn = drawDesign(fullRows(), *loaded.font, 1);
    for (auto _ : state) benchmark::DoNotOptimize(encodePng(drawn.image, PcBlack, PcLightGrey));
}
BENCHMARK(encodeAsPng);

}  // namespace
}  // namespace pcs
