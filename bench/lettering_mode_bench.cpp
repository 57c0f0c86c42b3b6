// What lettering a line costs in the editor: Alt+L, Enter on the font, a line
// of 20 letters typed as one burst, Esc, through the main loop on a scripted
// platform. Each letter draws the whole line again from the cells under it,
// so the line's last letters cost the most; the counter says how many frames
// the line was presented in (one: the burst is shown after its last key).
#include <benchmark/benchmark.h>

#include <string>
#include <string_view>
#include <vector>

#include "editor/main_loop.h"
#include "editor/startup.h"
#include "formats/letter_font.h"
#include "model/editor.h"
#include "platform/pc_keys.h"
#include "platform/scripted_platform.h"

namespace pcs {
namespace {

constexpr std::string_view Line = "Panel Craft Lettered";  // 20 characters

std::vector<KeyPress> lineKeys() {
    std::vector<KeyPress> keys = {*parseKeyName("Alt+L"), *parseKeyName("Enter")};
    for (char ch : Line) keys.push_back(pressForCharacter(static_cast<std::uint8_t>(ch)));
    keys.push_back(*parseKeyName("Esc"));
    return keys;
}

void letteringALine(benchmark::State& state, const std::string& path) {
    FontLoad load = loadFont(path);
    if (!load.font) return state.SkipWithError(load.error.c_str());
    ScriptedPlatform platform;
    Editor editor(platform);
    resetEditor(editor);
    bindMainKeys(editor);
    const FoundFont found{.path = path, .name = load.font->name, .fileName = path, .kind = load.font->kind};
    editor.lettering.shelf = {.list = [found] { return std::vector<FoundFont>{found}; },
                              .load = [&load](const FoundFont&) { return load; }};
    const std::vector<KeyPress> keys = lineKeys();
    int frames = 0;
    for (auto _ : state) {
        editor.design.CursorRow = 1;
        editor.design.CursorCol = 1;
        platform.queueKeys(keys);
        const int before = platform.frameCount();
        try {
            for (;;) mainLoopPass(editor);
        } catch (const ScriptEnded&) {  // the queue ran dry: the editor waits for the next key
        }
        frames = platform.frameCount() - before;
    }
    state.counters["frames_per_line"] = static_cast<double>(frames);
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(Line.size()));
}

void letteringInTheBlockFont(benchmark::State& state) { letteringALine(state, PCS_BUILD_FONTS "/panel-block.tdf"); }
BENCHMARK(letteringInTheBlockFont)->Unit(benchmark::kMicrosecond);
void letteringInTheColourFont(benchmark::State& state) { letteringALine(state, PCS_BUILD_FONTS "/panel-colour.tdf"); }
BENCHMARK(letteringInTheColourFont)->Unit(benchmark::kMicrosecond);
// FIGlet's smushing, the dearest layout, in Debian's figlet font when it is installed.
void letteringInFigletsStandardFont(benchmark::State& state) {
    letteringALine(state, "/usr/share/figlet/standard.flf");
}
BENCHMARK(letteringInFigletsStandardFont)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace pcs
