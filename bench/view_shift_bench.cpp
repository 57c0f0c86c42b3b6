// What moving the view over a larger design costs on the wire: a busy text view
// (every cell a letter, colours changing every eight columns) moved by a row, a
// column, eight columns or a page, the label line staying, each move rendered as
// a diff of the frame before. bytes_per_move beside full_frame_bytes. Arg 1 of
// viewMoved: 0 an 80x25 display filling its terminal, 1 a 160x60 display framed
// in a 200x60 terminal (a column moved by a delete and an insert a row).
#include <benchmark/benchmark.h>

#include <string>

#include "platform/terminal/renderer.h"

namespace pcs {
namespace {

struct Layout {
    int rows, columns;
    Viewport viewport;
};
const Layout Layouts[] = {
    {ScreenRows, ScreenColumns, {}},
    {60, 160, {.lastRow = 60, .left = 21, .terminalRows = 60, .terminalColumns = 200, .columns = 160}},
};

Cell designCell(int row, int col) {
    return {static_cast<std::uint8_t>('A' + (row * 3 + col * 7) % 26),
            static_cast<std::uint8_t>(0x10 * (1 + (row + col / 8) % 6) + 0x0F)};
}

// The text view showing the design from (top, left) on; the label line under it.
Display viewAt(const Layout& layout, int top, int left) {
    Display display;
    display.cells = Display::blankCells(layout.rows, layout.columns);
    for (int row = 1; row < layout.rows; ++row)
        for (int col = 1; col <= layout.columns; ++col) display.at(row, col) = designCell(top + row, left + col);
    for (int col = 1; col <= layout.columns; ++col) display.at(layout.rows, col) = {'-', 0x70};
    return display;
}

struct Move {
    int rows, columns;
};
constexpr Move Moves[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {0, 8}, {0, 0}};  // the last: a page

// Arg: 0 a row down, 1 a row up, 2 a column right, 3 a column left, 4 eight columns right, 5 a page down.
void viewMoved(benchmark::State& state) {
    const Layout& layout = Layouts[state.range(1)];
    Move move = Moves[state.range(0)];
    if (state.range(0) == 5) move.rows = layout.rows - 1;
    TerminalRenderer renderer;
    renderer.setViewport(layout.viewport);
    std::string bytes;
    renderer.render(viewAt(layout, 100, 100), FrameKind::Full, bytes);
    const std::size_t fullFrame = bytes.size();
    const Display there = viewAt(layout, 100 + move.rows, 100 + move.columns), back = viewAt(layout, 100, 100);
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
BENCHMARK(viewMoved)->ArgsProduct({{0, 1, 2, 3, 4, 5}, {0, 1}});

}  // namespace
}  // namespace pcs
