// Which rows of the canvas changed, for what keeps a copy of its cells (the
// emergency copy, the display): each remembers the count it last saw and asks
// for the rows changed since. A question costs the rows changed since it was
// last asked, never the canvas. Knows nothing of cells.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace pcs {

class ChangedRows {
public:
    // Rows first..last changed (a store, a shift).
    void mark(int first, int last);
    void mark(int row) { mark(row, row); }
    // The canvas was replaced (a load, a new size): every row changed.
    void markAll();
    // Grows at every change.
    std::uint64_t count() const { return count_; }
    // The rows changed after count `seen`, in order, each once; nullopt when
    // the answer is every row (the canvas was replaced since, or more changed
    // than the list keeps).
    std::optional<std::vector<int>> since(std::uint64_t seen) const;

private:
    struct Entry {
        std::uint64_t count;
        int first;
        int last;
    };
    static constexpr std::size_t KeptEntries = 4096;  // past it, a copy is made again whole

    std::vector<Entry> log_;  // by count
    std::uint64_t count_ = 0;
    std::uint64_t allChangedAt_ = 0;
};

}  // namespace pcs
