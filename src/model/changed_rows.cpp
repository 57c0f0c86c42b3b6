/*
 * Logs changed row ranges under a rising count, which lets each reader ask for what is newer than
 * the count it last saw.
 */
#include "model/changed_rows.h"

#include <algorithm>

namespace pcs {

void ChangedRows::mark(int first, int last) {
    ++count_;
    // Typing along one row is one entry.
    if (!log_.empty() && log_.back().first == first && log_.back().last == last) {
        log_.back().count = count_;
        return;
    }
    // Tested after the merge above, so repeated marks of one range never fill the log.
    if (log_.size() == KeptEntries) return markAll();
    log_.push_back({.count = count_, .first = first, .last = last});
}

void ChangedRows::markAll() {
    allChangedAt_ = ++count_;
    log_.clear();
}

std::optional<std::vector<int>> ChangedRows::since(std::uint64_t seen) const {
    if (seen < allChangedAt_) return std::nullopt;
    // Marks of rows 5, 5 and 7 leave counts 2 and 3: since(2) gives only row 7.
    auto newer = std::ranges::upper_bound(log_, seen, {}, &Entry::count);
    std::vector<int> rows;
    for (auto entry = newer; entry != log_.end(); ++entry)
        for (int row = entry->first; row <= entry->last; ++row) rows.push_back(row);
    std::ranges::sort(rows);
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

}  // namespace pcs
