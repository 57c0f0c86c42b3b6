// What one keystroke costs inside the program: the main loop handling a typed key
// (on a scripted platform, so no terminal is involved), and the renderer turning
// the resulting display into bytes, for one typed letter and for a full frame.
#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <vector>

#include "editor/main_loop.h"
#include "editor/startup.h"
#include "model/editor.h"
#include "platform/pc_keys.h"
#include "platform/scripted_platform.h"
#include "platform/terminal/renderer.h"

namespace pcs {
namespace {

constexpr int KeysPerBatch = 64;
constexpr int PassesPerKey = 2;  // one pass takes the key into the buffer, the next one types it

void typedKeyThroughTheMainLoop(benchmark::State& state) {
    ScriptedPlatform platform;
    Editor editor(platform);
    resetEditor(editor);
    bindMainKeys(editor);
    std::vector<KeyPress> batch;
    batch.reserve(KeysPerBatch);
    for (int i = 0; i < KeysPerBatch; ++i) batch.push_back(pressForCharacter(static_cast<std::uint8_t>('a' + i % 26)));
    for (auto _ : state) {
        platform.queueKeys(batch);
        for (int pass = 0; pass < KeysPerBatch * PassesPerKey; ++pass) mainLoopPass(editor);
    }
    state.SetItemsProcessed(state.iterations() * KeysPerBatch);
}
BENCHMARK(typedKeyThroughTheMainLoop);

// A screen of a design: rows of text and the label line.
Display designedScreen() {
    Display display;
    const std::string text = "   Item      .......   price   qty   \xC4\xC4\xC4\xC4\xC4 total \xB3";
    for (int row = 1; row <= 22; ++row)
        for (int col = 1; col <= static_cast<int>(text.size()); ++col)
            display.at(row, col).character = static_cast<std::uint8_t>(text[col - 1]);
    for (int col = 1; col <= ScreenColumns; ++col)
        display.at(25, col) = {'L', col % 8 == 1 ? std::uint8_t{0x07} : std::uint8_t{0x70}};
    return display;
}

void rendererDiffForATypedLetter(benchmark::State& state) {
    Display before = designedScreen();
    before.cursorRow = 23;
    before.cursorCol = 10;
    Display after = before;
    after.at(23, 10).character = 'x';
    after.cursorCol = 11;
    TerminalRenderer renderer;
    std::string bytes;
    renderer.render(before, FrameKind::Full, bytes);
    std::size_t letterBytes = 0;
    for (auto _ : state) {
        bytes.clear();
        renderer.render(after, FrameKind::Diff, bytes);
        letterBytes = bytes.size();
        bytes.clear();
        renderer.render(before, FrameKind::Diff, bytes);  // and back, to type it again
        benchmark::DoNotOptimize(bytes.data());
    }
    state.counters["letter_bytes"] = static_cast<double>(letterBytes);
    state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(rendererDiffForATypedLetter);

void rendererFullFrame(benchmark::State& state) {
    Display display = designedScreen();
    TerminalRenderer renderer;
    std::string bytes;
    for (auto _ : state) {
        bytes.clear();
        renderer.render(display, FrameKind::Full, bytes);
        benchmark::DoNotOptimize(bytes.data());
    }
    state.counters["frame_bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(rendererFullFrame);

}  // namespace
}  // namespace pcs
