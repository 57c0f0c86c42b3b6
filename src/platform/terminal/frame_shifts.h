// Finding what moved between the frame a terminal shows and the next one: a run
// of rows (or of a row's cells) that stands in the new frame at another place,
// all by the same distance, so the terminal's own scroll (or insert and delete
// character) can move it there instead of the renderer writing it again. Pure:
// indices in, one shift out.
#pragma once

#include <functional>
#include <optional>

namespace pcs {

// Items first..last (0-based, of the new frame) are the old items first - by ..
// last - by: by > 0 moved them down (right), by < 0 up (left).
struct Shift {
    int first = 0;
    int last = 0;
    int by = 0;
};

struct ShiftSearch {
    int count = 0;     // items in a frame
    int farthest = 0;  // the largest distance tried
    // Whether new item `to` is old item `from`.
    std::function<bool(int to, int from)> matches;
    // How much it is worth to have item `to` right without writing it (0 when it already is).
    std::function<int(int to)> worth;
    // What the shift costs beside the run: the items it leaves blank or moves away, made right again.
    std::function<int(const Shift&)> cost;
};

// The shift whose run is worth most beyond its cost, when that is more than `least`.
// A run worth no more than that, or than the best found so far, is not costed: the
// search stays cheap on rows where short runs match by chance.
std::optional<Shift> bestShift(const ShiftSearch& search, int least);

}  // namespace pcs
