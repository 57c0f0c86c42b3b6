// What moving the view over a larger design costs on the wire: a busy text view
// (every cell a letter, colours changing every eight columns) moved by a row, a
// column, eight columns or a page, the label line staying, each move rendered as
// a diff of the frame before. bytes_per_move beside full_frame_bytes.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/terminal/renderer.h"

namespace pcs {
namespace {

constexpr int TextRows = 24;

Cell designCell(int row, int col) {
    return {static_cast<std::uint8_t>('A' + (row * 3 + col * 7) % 26),
            static_cast<std::uint8_t>(0x10 * (1 + (row + col / 8) % 6) + 0x0F)};
}

// The text view showing the design from (top, left) on; the label line under it.
Display viewAt(int top, int left) {
    Display display;
    for (int row = 1; row <= TextRows; ++row)
        for (int col = 1; col <= ScreenColumns; ++col) display.at(row, col) = designCell(top + row, left + col);
    for (int col = 1; col <= ScreenColumns; ++col) display.at(ScreenRows, col) = {'-', 0x70};
    return display;
}

struct Move {
    int rows, columns;
};
constexpr Move Moves[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {0, 8}, {TextRows, 0}};

// Arg: 0 a row down, 1 a row up, 2 a column right, 3 a column left, 4 eight columns right, 5 a page down.
void viewMoved(benchmark::State& state) {
    const Move move = Moves[state.range(0)];
    TerminalRenderer renderer;
    std::string bytes;
    renderer.render(viewAt(100, 100), FrameKind::Full, bytes);
    const std::size_t fullFrame = bytes.size();
    const Display there = viewAt(100 + move.rows, 100 + move.columns), back = viewAt(100, 100);
    std::size_t sent = 0, moves = 0;
    bool away = true;
    for (auto _ : state) {
        bytes.clear();
        renderer.render(away ? there : back, FrameKind::Diff, bytes);
        away = !away;
        sent += bytes.size();
        ++moves;
        benchmark::DoNotOptimize(bytes.data());
    }
    state.counters["bytes_per_move"] = static_cast<double>(sent) / static_cast<double>(moves);
    state.counters["full_frame_bytes"] = static_cast<double>(fullFrame);
}
BENCHMARK(viewMoved)->DenseRange(0, 5);

}  // namespace
}  // namespace pcs
