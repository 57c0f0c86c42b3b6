// The list of changed rows: what a copy of the cells asks for after each change.
#include "model/changed_rows.h"

#include <gtest/gtest.h>

namespace pcs {
namespace {

// Rows marked twice, or again inside a range, are listed once, sorted by row and not by time.
// Asking takes nothing off the list: a later question with another count still gets its own
// answer.
TEST(ChangedRows, EachQuestionGetsTheRowsChangedSinceItsCountOnceAndInOrder) {
    ChangedRows rows;
    const std::uint64_t start = rows.count();
    EXPECT_EQ(rows.since(start), std::vector<int>{});
    rows.mark(7);
    rows.mark(7);  // typing along a row
    const std::uint64_t afterTyping = rows.count();
    rows.mark(3, 5);
    rows.mark(4);
    EXPECT_EQ(rows.since(start), (std::vector<int>{3, 4, 5, 7}));
    EXPECT_EQ(rows.since(afterTyping), (std::vector<int>{3, 4, 5}));
    EXPECT_EQ(rows.since(rows.count()), std::vector<int>{});
    EXPECT_GT(rows.count(), afterTyping);
}

TEST(ChangedRows, ANewCanvasOrAnOverlongListIsEveryRow) {
    ChangedRows rows;
    const std::uint64_t before = rows.count();
    rows.markAll();
    // A false result means every row, unlike an empty list, which means no change.
    EXPECT_FALSE(rows.since(before));
    const std::uint64_t after = rows.count();
    EXPECT_EQ(rows.since(after), std::vector<int>{});
    // Even steps mark their own row and odd ones row 1, so no two marks in succession name the
    // same row.
    for (int row = 1; row <= 5000; ++row) rows.mark(row % 2 == 0 ? row : 1);
    EXPECT_FALSE(rows.since(after)) << "too much changed to keep the list";
    const std::uint64_t now = rows.count();
    // A count taken after the overflow gets exact rows again.
    rows.mark(9);
    EXPECT_EQ(rows.since(now), std::vector<int>{9});
}

}  // namespace
}  // namespace pcs
