// What one keystroke costs inside the program: the main loop handling a typed key
// (on a scripted platform, so no terminal is involved), and the renderer turning
// the resulting display into bytes, for one typed letter and for a full frame,
// plain and of a design in colour beside its ANSI file; and the emergency copy
// kept up to date after each key.
#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <vector>

#include "editor/main_loop.h"
#include "editor/startup.h"
#include "files/emergency_save.h"
#include "formats/art_files.h"
#include "model/design_art.h"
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

// The same keys with the emergency copy brought up to date after each, as the
// program does between keys: on a new design, and on the largest art (1000 x
// 10000 cells, all but the 80 x 24 shown kept), whose copy takes in only the
// shown cells after the first change.
void typedKeyWithTheEmergencyCopy(benchmark::State& state) {
    ScriptedPlatform platform;
    Editor editor(platform);
    resetEditor(editor);
    bindMainKeys(editor);
    if (state.range(0) != 0) takeArt(editor.design, blankArt(LargestArtWidth, LargestArtHeight), "", "large.xb");
    EmergencySave emergencySave;
    std::vector<KeyPress> batch;
    batch.reserve(KeysPerBatch);
    for (int i = 0; i < KeysPerBatch; ++i) batch.push_back(pressForCharacter(static_cast<std::uint8_t>('a' + i % 26)));
    platform.queueKeys(batch);
    for (int pass = 0; pass < PassesPerKey; ++pass) mainLoopPass(editor);
    emergencySave.refresh(editor);  // the first change makes the whole copy
    for (auto _ : state) {
        platform.queueKeys(batch);
        for (int key = 0; key < KeysPerBatch; ++key) {
            for (int pass = 0; pass < PassesPerKey; ++pass) mainLoopPass(editor);
            emergencySave.refresh(editor);
        }
    }
    state.SetItemsProcessed(state.iterations() * KeysPerBatch);
}
BENCHMARK(typedKeyWithTheEmergencyCopy)->ArgName("largest_art")->Arg(0)->Arg(1);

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

// The full frame of the display, made again each time; its bytes.
std::string fullFramesOf(benchmark::State& state, const Display& display) {
    TerminalRenderer renderer;
    std::string bytes;
    for (auto _ : state) {
        bytes.clear();
        renderer.render(display, FrameKind::Full, bytes);
        benchmark::DoNotOptimize(bytes.data());
    }
    return bytes;
}

void rendererFullFrame(benchmark::State& state) {
    state.counters["frame_bytes"] = static_cast<double>(fullFramesOf(state, designedScreen()).size());
}
BENCHMARK(rendererFullFrame);

// A design in colour over the whole screen: every row full of text whose colour
// changes every 8 cells (16 foregrounds), on a background that changes every 3
// rows, and the same design as an ANSI file: the frame against the file's bytes.
Art colourDesign() {
    Art art = blankArt(ScreenColumns, TextRows);
    const std::string text = "Welcome to the board * files * messages * doors * ";
    for (int row = 1; row <= TextRows; ++row)
        for (int col = 1; col <= ScreenColumns; ++col)
            art.at(row, col) = {static_cast<std::uint8_t>(text[(row + col) % text.size()]),
                                static_cast<std::uint8_t>((((row - 1) / 3) % 8) << 4 | ((row + (col - 1) / 8) % 16))};
    art.sauce = Sauce{};
    return art;
}

void rendererFullFrameOfAColourDesign(benchmark::State& state) {
    const Art art = colourDesign();
    Display display = designedScreen();  // for its label line
    for (int row = 1; row <= TextRows; ++row)
        for (int col = 1; col <= ScreenColumns; ++col) display.at(row, col) = art.at(row, col);
    const std::string bytes = fullFramesOf(state, display);
    const double ansiBytes = static_cast<double>(writeArtBytes(FileFormat::Ansi, art).bytes.size());
    state.counters["frame_bytes"] = static_cast<double>(bytes.size());
    state.counters["ansi_file_bytes"] = ansiBytes;
    state.counters["frame_to_ansi"] = static_cast<double>(bytes.size()) / ansiBytes;
}
BENCHMARK(rendererFullFrameOfAColourDesign);

}  // namespace
}  // namespace pcs
