// What moving a floating block costs on the wire: the whole design marked and
// lifted, then moved one column right and back, each move presented as a
// terminal would be sent it. The counters say how many display cells changed
// and how many bytes the renderer sent for them, beside a full frame's bytes.
// The editor runs its own loop; the platform hands it one arrow per iteration.
#include <benchmark/benchmark.h>

#include <deque>
#include <string>
#include <vector>

#include "editor/main_loop.h"
#include "editor/startup.h"
#include "model/editor.h"
#include "platform/pc_keys.h"
#include "platform/terminal/renderer.h"

namespace pcs {
namespace {

struct BenchEnded {};

// The glyphs in the renderer's bytes, each one cell written: UTF-8 sequences
// outside escape sequences (CSI ... final byte), not counting control bytes.
std::size_t cellsWritten(std::string_view bytes) {
    std::size_t cells = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (byte == 0x1B && i + 1 < bytes.size() && bytes[i + 1] == '[') {
            for (i += 2; i < bytes.size() && (static_cast<unsigned char>(bytes[i]) < 0x40 || bytes[i] > 0x7E);) ++i;
            continue;
        }
        if (byte >= 0x20 && (byte & 0xC0) != 0x80) ++cells;
    }
    return cells;
}

// Presents through the terminal renderer and counts what changed between frames.
class MeasuringPlatform final : public Platform {
public:
    MeasuringPlatform(benchmark::State& state, std::deque<KeyPress> setup) : state_(state), setup_(std::move(setup)) {}

    void present(const Display& display, FrameKind kind) override {
        std::size_t changed = 0;
        for (int r = 1; r <= ScreenRows; ++r)
            for (int c = 1; c <= ScreenColumns; ++c) changed += display.at(r, c) == last_.at(r, c) ? 0 : 1;
        bytes_.clear();
        renderer_.render(display, kind, bytes_);
        last_ = display;
        if (!measuring_) return;
        ++moves;
        changedCells += changed;
        sentBytes += bytes_.size();
        writtenCells += cellsWritten(bytes_);
    }
    bool keyWaiting() override { return !setup_.empty(); }
    std::optional<KeyPress> nextKey(std::optional<double> /*deadline*/) override {
        if (!setup_.empty()) {
            KeyPress key = setup_.front();
            setup_.pop_front();
            return key;
        }
        measuring_ = true;  // the lifted block is on the display: from here on each key is a move
        if (!state_.KeepRunning()) throw BenchEnded{};
        rightNext_ = !rightNext_;
        return *parseKeyName(rightNext_ ? "Right" : "Left");
    }
    void bell() override {}
    double now() override { return 0.0; }
    void copyToClipboard(std::string_view /*utf8*/) override {}
    void setTitle(std::string_view /*utf8*/) override {}
    WindowSize windowSize() override { return {}; }
    void wantPointerHalves(bool /*wanted*/) override {}

    std::size_t moves = 0, changedCells = 0, sentBytes = 0, writtenCells = 0;
    const Display& lastFrame() const { return last_; }

private:
    benchmark::State& state_;
    std::deque<KeyPress> setup_;
    TerminalRenderer renderer_;
    std::string bytes_;
    Display last_;
    bool measuring_ = false;
    bool rightNext_ = false;
};

// A dense screen: rules, headings and columns on every row, hardly a blank.
void drawDenseDesign(Design& design) {
    const std::string pattern = "\xC9\xCD\xCD\xCD\xCD\xBB  Menu \xB3 Price \xB3 Qty  \xC4\xC4\xC4\xC4\xC4\xC4";
    for (int r = 1; r <= NewDesignSize.height; ++r) {
        std::string row;
        while (row.size() < NewDesignSize.width) row += pattern.substr(static_cast<std::size_t>(r % 7));
        design.setRow(r, row);
    }
}

// A sparse one: two boxes and a heading on blanks, as a title screen is.
void drawSparseDesign(Design& design) {
    const std::string top = "\xDA" + std::string(30, '\xC4') + "\xBF", side = "\xB3" + std::string(30, ' ') + "\xB3";
    const std::string bottom = "\xC0" + std::string(30, '\xC4') + "\xD9";
    for (int left : {5, 44}) {
        design.storeText(4, left, top);
        for (int r = 5; r < 12; ++r) design.storeText(r, left, side);
        design.storeText(12, left, bottom);
    }
    design.storeText(16, 30, "Panelcraftsmith  Screens");
}

// Arg 0: the dense design, 1: the sparse one.
void floatingFullScreenBlockMovedOneColumn(benchmark::State& state) {
    std::deque<KeyPress> setup = {*parseKeyName("Alt+B")};
    for (int i = 1; i < NewDesignSize.height; ++i) setup.push_back(*parseKeyName("Down"));
    for (int i = 1; i < NewDesignSize.width; ++i) setup.push_back(*parseKeyName("Right"));
    setup.push_back(*parseKeyName("m"));
    MeasuringPlatform platform(state, std::move(setup));
    Editor editor(platform);
    resetEditor(editor);
    bindMainKeys(editor);
    if (state.range(0) == 0) drawDenseDesign(editor.design);
    else drawSparseDesign(editor.design);
    redraw(editor);
    try {
        mainLoop(editor);
    } catch (const BenchEnded&) {}
    TerminalRenderer full;
    std::string frame;
    full.render(platform.lastFrame(), FrameKind::Full, frame);
    const auto moves = static_cast<double>(platform.moves);
    state.counters["changed_cells_per_move"] = static_cast<double>(platform.changedCells) / moves;
    state.counters["cells_written_per_move"] = static_cast<double>(platform.writtenCells) / moves;
    state.counters["bytes_per_move"] = static_cast<double>(platform.sentBytes) / moves;
    state.counters["full_frame_bytes"] = static_cast<double>(frame.size());
}
BENCHMARK(floatingFullScreenBlockMovedOneColumn)->Arg(0)->Arg(1);

}  // namespace
}  // namespace pcs
