// What a key costs on a canvas larger than the view, scrolled far into it: a
// typed letter (the main loop, the emergency copy brought up to date, and the
// renderer's diff), and the view moved by a row, a column and a page (the
// renderer's diff in bytes). The figures stand beside those of an 80 x 24
// design.
#include <benchmark/benchmark.h>

#include <span>
#include <string>
#include <vector>

#include "editor/main_loop.h"
#include "editor/startup.h"
#include "files/emergency_save.h"
#include "model/design_art.h"
#include "model/editor.h"
#include "platform/pc_keys.h"
#include "platform/scripted_platform.h"
#include "platform/terminal/renderer.h"

namespace pcs {
namespace {

constexpr int PassesPerKey = 3;  // one pass takes the key into the buffer, the next runs it, the last waits

// A canvas whose every cell holds a letter in a colour, so that no view of it
// looks like another; its size from the benchmark's arguments (0: 80 x 24).
Art letteredArt(int width, int height) {
    Art art = blankArt(width, height);
    for (int r = 1; r <= height; ++r)
        for (int c = 1; c <= width; ++c)
            art.at(r, c) = {static_cast<std::uint8_t>('A' + (r * 7 + c) % 26), static_cast<std::uint8_t>(1 + r % 7)};
    return art;
}

struct ScrolledEditor {
    ScriptedPlatform platform;
    Editor editor{platform};

    // On the canvas, the cursor at (row, column), the view moved there.
    ScrolledEditor(int width, int height, int row, int column) {
        resetEditor(editor);
        bindMainKeys(editor);
        takeArt(editor.design, letteredArt(width, height), "", "large.xb");
        editor.design.CursorRow = row;
        editor.design.CursorCol = column;
        redraw(editor);
    }
    void press(const char* key) {
        const KeyPress press = *parseKeyName(key);
        platform.queueKeys(std::span(&press, 1));
        try {
            for (int pass = 0; pass < PassesPerKey; ++pass) mainLoopPass(editor);
        } catch (const ScriptEnded&) {}  // the key was run, and the loop waited for the next

    }
};

// Args: width, height (0 x 0: an 80 x 24 design).
void typedKeyOnAScrolledCanvas(benchmark::State& state) {
    const int width = state.range(0) == 0 ? 80 : static_cast<int>(state.range(0));
    const int height = state.range(1) == 0 ? 24 : static_cast<int>(state.range(1));
    ScrolledEditor scrolled(width, height, height / 2, width / 2);
    EmergencySave emergencySave;
    TerminalRenderer renderer;
    std::string bytes;
    scrolled.press("a");
    emergencySave.refresh(scrolled.editor);  // the first change makes the whole copy
    renderer.render(scrolled.editor.screen.display(), FrameKind::Full, bytes);
    std::size_t letterBytes = 0;
    bool second = false;
    for (auto _ : state) {
        scrolled.press((second = !second) ? "b" : "a");  // a change every time
        emergencySave.refresh(scrolled.editor);
        bytes.clear();
        renderer.render(scrolled.editor.screen.display(), FrameKind::Diff, bytes);
        letterBytes = bytes.size();
        scrolled.press("Left");  // back, to type there again
    }
    state.counters["letter_bytes"] = static_cast<double>(letterBytes);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(typedKeyOnAScrolledCanvas)->Args({0, 0})->Args({80, 10000})->Args({1000, 10000});

// The renderer's bytes for a key that moves the view: Down on the view's last
// row (a row), Right on its last column (a column), Ctrl+Down (a page).
void canvasViewMoved(benchmark::State& state, const char* key) {
    std::size_t movedBytes = 0;
    std::size_t fullFrameBytes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ScrolledEditor scrolled(160, 500, 24, 80);  // the view's last row and column
        TerminalRenderer renderer;
        std::string bytes;
        renderer.render(scrolled.editor.screen.display(), FrameKind::Full, bytes);
        fullFrameBytes = bytes.size();
        state.ResumeTiming();
        scrolled.press(key);
        bytes.clear();
        renderer.render(scrolled.editor.screen.display(), FrameKind::Diff, bytes);
        movedBytes = bytes.size();
    }
    state.counters["bytes"] = static_cast<double>(movedBytes);
    state.counters["full_frame_bytes"] = static_cast<double>(fullFrameBytes);
}
BENCHMARK_CAPTURE(canvasViewMoved, by_a_row, "Down");
BENCHMARK_CAPTURE(canvasViewMoved, by_a_column, "Right");
BENCHMARK_CAPTURE(canvasViewMoved, by_a_page, "Ctrl+Down");

}  // namespace
}  // namespace pcs
