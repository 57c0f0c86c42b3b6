#include "prompts/answer_field.h"

#include <gtest/gtest.h>

namespace pcs {
namespace {

TEST(AnswerField, TheWholeAnswerWhereItFitsElseItsEndBehindTheMark) {
    const std::string mark(1, static_cast<char>(HiddenTextMark));
    struct Case {
        std::string answer;
        int width;
        std::string shown;
        int cursor;
    };
    const Case cases[] = {
        {"", 17, "", 0},
        {"abc", 17, "abc", 3},
        {std::string(17, 'x'), 17, std::string(17, 'x'), 17},  // full: the cursor on the cell after it
        {"0123456789abcdefgh", 17, mark + "23456789abcdefgh", 17},
        {std::string(4000, 'y') + "end", 17, mark + std::string(13, 'y') + "end", 17},
        {"ab", 0, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer.substr(0, 20));
        FieldView view = viewOfAnswer(c.answer, c.width);
        EXPECT_EQ(view.shown, c.shown);
        EXPECT_EQ(view.cursorOffset, c.cursor);
        EXPECT_LE(static_cast<int>(view.shown.size()), c.width);
    }
}

}  // namespace
}  // namespace pcs
