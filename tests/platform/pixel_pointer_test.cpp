#include "platform/terminal/pixel_pointer.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace pcs {
namespace {

// Which cell size pixel reports are read with: the mode known within 200 ms of
// asking, and a size answered in time or the window's own.
TEST(PixelPointerProbe, TakesAnswersInTimeAndACellSizeFromTheAnswerOrTheWindow) {
    struct Case {
        std::string name;
        std::optional<int> state;  // DECRQM's Ps, answered 0.1 s after asking
        double stateAt;
        std::optional<CellPixels> answered;  // at 0.1 s
        CellPixels window;
        std::optional<CellPixels> used;
    };
    const CellPixels answer{9, 18}, window{8, 16};
    const Case cases[] = {
        {"set, with a size", 1, 0.1, answer, window, answer},
        {"reset, the window's size", 2, 0.1, std::nullopt, window, window},
        {"not known", 0, 0.1, answer, window, std::nullopt},
        {"permanently reset: not known", 4, 0.1, answer, window, std::nullopt},
        {"late", 2, 0.25, answer, window, std::nullopt},
        {"never", std::nullopt, 0.0, answer, window, std::nullopt},
        {"no size at all", 2, 0.1, std::nullopt, CellPixels{}, std::nullopt},
        {"a cell one pixel high has no halves", 2, 0.1, CellPixels{8, 1}, CellPixels{8, 1}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PixelPointerProbe probe(10.0);
        if (c.state) probe.modeAnswered(*c.state, 10.0 + c.stateAt);
        if (c.answered) probe.cellSizeAnswered(*c.answered, 10.1);
        EXPECT_EQ(probe.cellSize(c.window), c.used);
    }
    EXPECT_EQ(cellOfWindow(800, 400, 100, 25), (CellPixels{8, 16}));
    EXPECT_EQ(cellOfWindow(0, 0, 80, 25), CellPixels{});
}

}  // namespace
}  // namespace pcs
