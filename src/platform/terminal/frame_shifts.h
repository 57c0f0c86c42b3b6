// Finding what moved between the frame a terminal shows and the next one: a run
// of rows (or of a row's cells) that stands in the new frame at another place,
// all by the same distance, so the terminal's own scroll (or insert and delete
// character) can move it there instead of the renderer writing it again. Pure:
// indices in, one shift out. A header alone: the search is a template.
#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>
#include <vector>

namespace pcs {

// Items first..last (0-based, of the new frame) are the old items first - by ..
// last - by: by > 0 moved them down (right), by < 0 up (left).
struct Shift {
    int first = 0;
    int last = 0;
    int by = 0;
};

// What a search is told, in callables (inlined: a search makes thousands of calls a frame):
//   matches(to, from)  whether new item `to` is old item `from`;
//   worth(to)          how much it is worth to have item `to` right without writing it
//                      (0 when it already is);
//   cost(shift)        what the shift costs beside its run: the items it leaves blank or
//                      moves away, made right again.
// The shift whose run is worth most beyond its cost, when that is more than `least`,
// over distances up to `farthest`. Only the runs worth most are costed (a cost may be
// below zero, where a shift puts right more than its run): the search stays cheap on
// rows where short runs match by chance.
template <class Matches, class Worth, class Cost>
std::optional<Shift> bestShift(int count, int farthest, int least, Matches matches, Worth worth, Cost cost) {
    struct Run {
        Shift shift;
        int worth;
    };
    std::vector<Run> runs;
    farthest = std::min(farthest, count - 1);
    for (int by = -farthest; by <= farthest; ++by) {
        if (by == 0) continue;
        const int firstTo = std::max(0, by), lastTo = std::min(count, count + by) - 1;
        int runStart = -1, runWorth = 0;
        for (int to = firstTo; to <= lastTo + 1; ++to) {
            if (to <= lastTo && matches(to, to - by)) {
                if (runStart < 0) runStart = to, runWorth = 0;
                runWorth += worth(to);
                continue;
            }
            if (runStart >= 0 && runWorth > least) runs.push_back({{runStart, to - 1, by}, runWorth});
            runStart = -1;
        }
    }
    constexpr std::size_t RunsCosted = 8;
    const std::size_t costed = std::min(runs.size(), RunsCosted);
    std::partial_sort(runs.begin(), runs.begin() + static_cast<std::ptrdiff_t>(costed), runs.end(),
                      [](const Run& a, const Run& b) { return a.worth > b.worth; });
    std::optional<Shift> best;
    int bestValue = least;
    for (std::size_t i = 0; i < costed; ++i) {
        const Run& run = runs[i];
        int value = run.worth - cost(run.shift);
        if (value <= bestValue) continue;
        bestValue = value;
        best = run.shift;
    }
    return best;
}

}  // namespace pcs
