// What undo costs: the history's time per step (recorded, undone, done again),
// through the main loop and on its own, and the memory that 10,000 typed keys
// keep in it. The heap is read with mallinfo2 before and after.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <memory>
#include <string>
#include <vector>

#include "editor/main_loop.h"
#include "editor/startup.h"
#include "model/editor.h"
#include "model/undo_history.h"
#include "platform/pc_keys.h"
#include "platform/scripted_platform.h"

namespace pcs {
namespace {

constexpr int PassesPerKey = 2;  // one pass takes the key into the buffer, the next one runs it
constexpr int TypedKeys = 10000;

struct BenchEditor {
    ScriptedPlatform platform;
    Editor editor{platform};
    BenchEditor() {
        resetEditor(editor);
        bindMainKeys(editor);
    }
    void run(const std::vector<KeyPress>& keys) {
        platform.queueKeys(keys);
        for (std::size_t pass = 0; pass < keys.size() * PassesPerKey; ++pass) mainLoopPass(editor);
    }
};

std::vector<KeyPress> typedLetters(int count) {
    std::vector<KeyPress> keys;
    keys.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) keys.push_back(pressForCharacter(static_cast<std::uint8_t>('a' + i % 26)));
    return keys;
}

std::size_t heapInUse() { return mallinfo2().uordblks; }

// 10,000 typed keys into a fresh editor, each its own step: the heap they leave
// behind is the history (the design itself is stored in place). Argument 1
// types them in colour (yellow on blue) over the 07h blanks.
void historyOfTenThousandTypedKeys(benchmark::State& state) {
    std::size_t held = 0, steps = 0, cells = 0;
    const std::vector<KeyPress> keys = typedLetters(TypedKeys);
    for (auto _ : state) {
        state.PauseTiming();
        auto bench = std::make_unique<BenchEditor>();
        if (state.range(0) == 1) bench->editor.design.currentAttribute = 0x1E;
        const std::size_t before = heapInUse();
        state.ResumeTiming();
        bench->run(keys);
        bench->editor.design.stepBoundary();
        state.PauseTiming();
        held = heapInUse() - before;
        steps = bench->editor.design.history.undoSteps();
        cells = bench->editor.design.history.storedCells();
        bench.reset();
        state.ResumeTiming();
    }
    state.counters["history_bytes"] = static_cast<double>(held);
    state.counters["bytes_per_key"] = static_cast<double>(held) / TypedKeys;
    state.counters["steps"] = static_cast<double>(steps);
    state.counters["cells"] = static_cast<double>(cells);
    state.SetItemsProcessed(state.iterations() * TypedKeys);
}
BENCHMARK(historyOfTenThousandTypedKeys)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Alt+Z then Alt+Y through the main loop on a typed letter: two steps a round,
// each with its cell repainted and the cursor moved.
void undoAndRedoThroughTheMainLoop(benchmark::State& state) {
    BenchEditor bench;
    bench.run(typedLetters(TypedKeys));
    const std::vector<KeyPress> round = {*parseKeyName("Alt+z"), *parseKeyName("Alt+y")};
    for (auto _ : state) bench.run(round);
    state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(undoAndRedoThroughTheMainLoop);

// The history alone at its depth cap: each new one-cell step drops the oldest.
void recordAStepAtTheCap(benchmark::State& state) {
    UndoHistory history;
    CursorCell cursor;
    for (int i = 0; i < TypedKeys; ++i) {
        history.record({.row = 1, .column = 1, .before = {' ', 0x07}, .after = {'a', 0x07}});
        history.closeStep(cursor);
    }
    for (auto _ : state) {
        history.record({.row = 1, .column = 1, .before = {' ', 0x07}, .after = {'a', 0x07}});
        history.closeStep(cursor);
    }
    state.counters["steps"] = static_cast<double>(history.undoSteps());
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(recordAStepAtTheCap);

// The largest step there is: F9 on a full design (1920 cells), undone and done
// again in the design (no display).
void undoAndRedoAWholeScreen(benchmark::State& state) {
    BenchEditor bench;
    Design& design = bench.editor.design;
    for (int r = 1; r <= NewDesignSize.height; ++r) design.setRow(r, std::string(NewDesignSize.width, 'x'));
    design.stepBoundary();
    design.clear();
    design.stepBoundary();
    for (auto _ : state) {
        benchmark::DoNotOptimize(design.undoStep());
        benchmark::DoNotOptimize(design.redoStep());
    }
    state.counters["cells"] = NewDesignSize.height * NewDesignSize.width;
    state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(undoAndRedoAWholeScreen);

}  // namespace
}  // namespace pcs
