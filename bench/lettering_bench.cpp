// One line of 20 characters lettered, as the editor letters a line at each key:
// in the project's colour TheDraw font (from the build folder) and, where
// Debian's figlet is installed, in its smushing standard font.
#include <benchmark/benchmark.h>

#include <string>

#include "formats/letter_font.h"
#include "formats/lettering.h"

namespace {

void letterTwentyCharacters(benchmark::State& state, const std::string& path) {
    pcs::FontLoad font = pcs::loadFont(path);
    if (!font.font) {
        state.SkipWithError(font.error.c_str());
        return;
    }
    for (auto _ : state) {
        pcs::LetteredLine line = pcs::letterLine(*font.font, "Lettering a menu: 20", {});
        benchmark::DoNotOptimize(line.cells.data());
    }
}

BENCHMARK_CAPTURE(letterTwentyCharacters, colourTheDrawFont, std::string(PCS_BUILD_FONTS "/panel-colour.tdf"));
BENCHMARK_CAPTURE(letterTwentyCharacters, figletStandard, std::string("/usr/share/figlet/standard.flf"));

}  // namespace
