#include "prompts/answer_parser.h"

#include <gtest/gtest.h>

namespace pcs {
namespace {

TEST(AnswerParser, ItemRules) {
    struct Case {
        const char* line;
        std::optional<std::string> answer;  // nullopt: "Redo from start"
    };
    // clang-format off
    const Case cases[] = {
        {"", ""},
        {"   ", ""},
        {"demo", "demo"},
        {"  demo  ", "demo"},
        {"\t\ndemo", "demo"},
        {"a b.scr", "a b.scr"},
        {"a,b", std::nullopt},
        {"demo,", std::nullopt},
        {",", std::nullopt},
        {"\"a,b\"", "a,b"},
        {"\"  lead, and trail  \"", "  lead, and trail  "},
        {"  \"quoted\"   ", "quoted"},
        {"\"unclosed, to the end  ", "unclosed, to the end  "},
        {"\"\"", ""},
        {"\"a\"b", std::nullopt},
        {"\"a\",", std::nullopt},
        {"ab\"c", "ab\"c"},  // a quote inside an unquoted item is a character
        {";touch pwned", ";touch pwned"},
        {"$(id)", "$(id)"},
        {"-rf", "-rf"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(parseAnswer(c.line), c.answer);
    }
}

TEST(AnswerParser, NumberRules) {
    constexpr auto A = NumberVerdict::Accepted, N = NumberVerdict::NotANumber, O = NumberVerdict::Overflow;
    struct Case {
        const char* line;
        NumberVerdict verdict;
        int value;
    };
    // clang-format off
    const Case cases[] = {
        {"", A, 0},          {"   ", A, 0},        {"7", A, 7},           {"  -5  ", A, -5},
        {"+12", A, 12},      {"007", A, 7},        {"2.4", A, 2},         {"2.5", A, 3},
        {"-2.5", A, -3},     {"-2.49", A, -2},     {".5", A, 1},          {"7.", A, 7},
        {"-0.4", A, 0},      {"32767", A, 32767},  {"-32768", A, -32768}, {"32767.4", A, 32767},
        {"32768", O, 0},     {"-32769", O, 0},     {"32767.5", O, 0},     {"-32768.5", O, 0},
        {"99999999999999999999", O, 0},
        {"abc", N, 0},       {"12abc", N, 0},      {"1 2", N, 0},         {"1,5", N, 0},
        {"-", N, 0},         {".", N, 0},          {"1e3", N, 0},         {"\"5\"", N, 0},
        {"- 5", N, 0},       {"1.2.3", N, 0},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        ParsedNumber parsed = parseNumber(c.line);
        EXPECT_EQ(parsed.verdict, c.verdict);
        if (c.verdict == A) {
            EXPECT_EQ(parsed.value, c.value);
        }
    }
}

TEST(AnswerParser, OnlyLowerOrUpperYIsYes) {
    EXPECT_TRUE(isYes("y"));
    EXPECT_TRUE(isYes("Y"));
    for (const char* no : {"", "n", "yes", "Yes", " y", "yy"}) EXPECT_FALSE(isYes(no)) << no;
}

}  // namespace
}  // namespace pcs
