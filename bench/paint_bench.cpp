// What paint mode costs a terminal and the machine: the bytes of a painted half
// or cell with each brush, a mouse drag arriving as a burst, and a fill of a
// whole 160 x 500 canvas. The editor runs its own loop on a thread of its own
// (the scripted platform stepping, as in the test rig), and every frame it
// presents goes through the terminal renderer, so the bytes are those a
// terminal would read.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "editor/main_loop.h"
#include "editor/startup.h"
#include "model/design_art.h"
#include "model/editor.h"
#include "peak_memory.h"
#include "platform/pc_keys.h"
#include "platform/scripted_platform.h"
#include "platform/terminal/renderer.h"

namespace pcs {
namespace {

// The editor on a canvas of the given size, each presented frame rendered as a
// diff of the one before (the first as a full frame).
class PaintSession {
public:
    PaintSession(int width, int height, std::uint8_t attribute) {
        platform.setStepping(true);
        platform.watchFrames([this](const Display& display) {
            std::string bytes;
            renderer_.render(display, std::exchange(firstFrame_, false) ? FrameKind::Full : FrameKind::Diff, bytes);
            frameBytes_.push_back(bytes.size());
        });
        thread_ = std::thread([this, width, height, attribute] {
            try {
                resetEditor(editor);
                bindMainKeys(editor);
                takeArt(editor.design, blankArt(width, height), "", "canvas.xb");
                editor.design.currentAttribute = attribute;
                redraw(editor);
                for (;;) mainLoopPass(editor);
            } catch (const ScriptEnded&) {  // stopped
            }
            platform.markFinished();
        });
        platform.waitUntilIdle();
    }
    ~PaintSession() {
        platform.stop();
        thread_.join();
    }
    PaintSession(const PaintSession&) = delete;
    PaintSession& operator=(const PaintSession&) = delete;

    // The presses handed over at once; returns once the editor waits again.
    void press(const std::vector<KeyPress>& presses) {
        frameBytes_.clear();
        platform.queueKeys(presses);
        platform.waitUntilIdle();
    }
    void keys(std::string_view names) {
        std::vector<KeyPress> presses;
        std::istringstream words{std::string(names)};
        for (std::string name; words >> name;) presses.push_back(*parseKeyName(name));
        press(presses);
    }

    // The frames presented by the last press, and their bytes in all.
    std::size_t frames() const { return frameBytes_.size(); }
    std::size_t bytes() const {
        std::size_t sum = 0;
        for (std::size_t each : frameBytes_) sum += each;
        return sum;
    }
    // What the screen shown now costs as one whole frame.
    std::size_t fullFrameBytes() const {
        TerminalRenderer fresh;
        std::string bytes;
        fresh.render(platform.lastFrame(), FrameKind::Full, bytes);
        return bytes.size();
    }
    int cellsNotBlank() const {
        const Design& d = editor.design;
        int count = 0;
        for (int row = 1; row <= d.rows(); ++row)
            for (int column = 1; column <= d.columns(); ++column)
                if (!(d.cell(row, column) == Cell{})) ++count;
        return count;
    }

    ScriptedPlatform platform;
    Editor editor{platform};

private:
    TerminalRenderer renderer_;
    bool firstFrame_ = true;
    std::vector<std::size_t> frameBytes_;
    std::thread thread_;
};

constexpr std::uint8_t YellowOnBlue = 0x1E;
constexpr int StrokeMoves = 40;  // the moves each run of paintedPoint makes, inside the view

// One painted point a key: the pen moved with the brush down (Right: a cell,
// or with the half-block brush the top half of the next cell; Down with that
// brush: the next half), in yellow on blue over 07h blanks.
void paintedPoint(benchmark::State& state, const char* brushKey, const char* move) {
    PaintSession session(80, 24, YellowOnBlue);
    session.keys("Down Right");  // (2, 2): room to move on every side
    session.keys(std::string("Alt+D ") + brushKey + " Space");
    std::size_t most = 0;
    std::size_t sum = 0;
    std::size_t frames = 0;
    for (auto _ : state) {
        session.keys(move);
        most = std::max(most, session.bytes());
        sum += session.bytes();
        frames += session.frames();
    }
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["bytes_per_point"] = static_cast<double>(sum) / iterations;
    state.counters["most_bytes"] = static_cast<double>(most);
    state.counters["frames_per_key"] = static_cast<double>(frames) / iterations;
    state.counters["full_frame_bytes"] = static_cast<double>(session.fullFrameBytes());
}
BENCHMARK_CAPTURE(paintedPoint, half_block_right, "F2", "Right")->Iterations(StrokeMoves);
BENCHMARK_CAPTURE(paintedPoint, half_block_down, "F2", "Down")->Iterations(StrokeMoves);
BENCHMARK_CAPTURE(paintedPoint, shade, "F3", "Right")->Iterations(StrokeMoves);
BENCHMARK_CAPTURE(paintedPoint, character, "F4", "Right")->Iterations(StrokeMoves);
BENCHMARK_CAPTURE(paintedPoint, colour_both_parts, "F5 Tab Tab", "Right")->Iterations(StrokeMoves);

// A drag with the left button across 40 cells of row 5, its reports arriving
// as one burst, with the half-block brush; undone between runs.
void dragAcrossTheView(benchmark::State& state) {
    PaintSession session(80, 24, YellowOnBlue);
    session.keys("Alt+D F2");
    std::vector<KeyPress> drag = {clickAt(5, 5)};
    for (int column = 6; column < 5 + StrokeMoves; ++column) drag.push_back(clickAt(5, column, true));
    std::size_t frames = 0;
    std::size_t bytes = 0;
    for (auto _ : state) {
        session.press(drag);
        state.PauseTiming();
        frames = session.frames();
        bytes = session.bytes();
        session.keys("Alt+Z");
        state.ResumeTiming();
    }
    state.counters["frames"] = static_cast<double>(frames);
    state.counters["bytes"] = static_cast<double>(bytes);
    session.press(drag);
    state.counters["full_frame_bytes"] = static_cast<double>(session.fullFrameBytes());
}
BENCHMARK(dragAcrossTheView)->Unit(benchmark::kMicrosecond)->UseRealTime();

// Starts the process's peak resident memory again from what is resident now.
void resetPeakResident() { std::ofstream("/proc/self/clear_refs") << "5"; }

// F6 on a blank canvas (args: width, height), the pen at (1, 1); undone between runs.
// The peak is what the process held above its resident memory before the fill.
void fillOfAFullCanvas(benchmark::State& state, const char* brushKey) {
    PaintSession session(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), YellowOnBlue);
    session.keys(std::string("Alt+D ") + brushKey);
    std::size_t frames = 0;
    std::size_t bytes = 0;
    std::size_t steps = 0;
    long peakAbove = 0;
    long peak = 0;
    int leftAfterUndo = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const std::size_t stepsBefore = session.editor.design.history.undoSteps();
        const long residentBefore = bench::residentKilobytes();
        resetPeakResident();
        state.ResumeTiming();
        session.keys("F6");
        state.PauseTiming();
        peak = std::max(peak, bench::peakResidentKilobytes());
        peakAbove = std::max(peakAbove, peak - residentBefore);
        frames = session.frames();
        bytes = session.bytes();
        steps = session.editor.design.history.undoSteps() - stepsBefore;
        session.keys("Alt+Z");
        leftAfterUndo = session.cellsNotBlank();
        state.ResumeTiming();
    }
    state.counters["frames"] = static_cast<double>(frames);
    state.counters["bytes"] = static_cast<double>(bytes);
    state.counters["undo_steps"] = static_cast<double>(steps);
    state.counters["cells_left_after_one_undo"] = leftAfterUndo;
    state.counters["peak_kB_above"] = static_cast<double>(peakAbove);
    state.counters["peak_kB"] = static_cast<double>(peak);
    state.counters["history_cells"] = static_cast<double>(session.editor.design.history.storedCells());
    session.keys("F6");
    state.counters["full_frame_bytes"] = static_cast<double>(session.fullFrameBytes());
}
BENCHMARK_CAPTURE(fillOfAFullCanvas, half_block, "F2")
    ->Args({160, 500})
    ->Args({1000, 10000})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(fillOfAFullCanvas, shade, "F3")
    ->Args({160, 500})
    ->Args({1000, 10000})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(fillOfAFullCanvas, character, "F4")
    ->Args({160, 500})
    ->Args({1000, 10000})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace pcs
