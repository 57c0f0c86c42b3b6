/*
 * Tries each distance up to the limit, both ways, gathers unbroken runs of matching items, and
 * keeps the run whose worth exceeds its cost by most.
 */
#include "platform/terminal/frame_shifts.h"

#include <algorithm>

namespace pcs {

std::optional<Shift> bestShift(const ShiftSearch& search, int least) {
    std::optional<Shift> best;
    int bestValue = least;
    auto consider = [&](const Shift& shift, int worth) {
        if (worth <= bestValue) return;  // the cost only lowers it
        int value = worth - search.cost(shift);
        if (value <= bestValue) return;
        bestValue = value;
        best = shift;
    };
    const int farthest = std::min(search.farthest, search.count - 1);
    for (int by = -farthest; by <= farthest; ++by) {
        if (by == 0) continue;
        // Keeps both to and to - by inside 0..count - 1: with count 5, by 2 gives to 2..4 and by
        // -2 gives 0..2.
        const int firstTo = std::max(0, by), lastTo = std::min(search.count, search.count + by) - 1;
        int runStart = -1, runWorth = 0;
        // The extra step past lastTo closes a run that reaches the end.
        for (int to = firstTo; to <= lastTo + 1; ++to) {
            if (to <= lastTo && search.matches(to, to - by)) {
                if (runStart < 0) runStart = to, runWorth = 0;
                runWorth += search.worth(to);
                continue;
            }
            if (runStart >= 0) consider({runStart, to - 1, by}, runWorth);
            runStart = -1;
        }
    }
    return best;
}

}  // namespace pcs
