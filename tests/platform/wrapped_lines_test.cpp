// Text fitted to a narrow terminal: broken at blanks, a long word at the edge.
#include "platform/terminal/wrapped_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace pcs {
namespace {

TEST(WrappedLines, EachLineIsBrokenAtItsBlanksWhereItIsWider) {
    struct Case {
        std::vector<std::string_view> lines;
        int width;
        std::vector<std::string> wrapped;
    };
    const Case cases[] = {
        {{"needs a terminal of at least 40x12;", "this one is 30x8."},
         30,
         {"needs a terminal of at least", "40x12;", "this one is 30x8."}},
        {{"exactly ten"}, 11, {"exactly ten"}},
        {{"two  blanks between"}, 9, {"two", "blanks", "between"}},
        {{"Panelcraftsmith needs"}, 6, {"Panelc", "raftsm", "ith", "needs"}},
        {{"a longword"}, 4, {"a", "long", "word"}},
        {{"first", "", "third"}, 10, {"first", "", "third"}},
        {{"ab cd"}, 0, {"a", "b", "c", "d"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.lines.front()) + " in " + std::to_string(c.width));
        EXPECT_EQ(wrappedLines(c.lines, c.width), c.wrapped);
    }
}

}  // namespace
}  // namespace pcs
