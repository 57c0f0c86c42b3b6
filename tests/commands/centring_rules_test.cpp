/*
 * Checks the centring arithmetic on bare cells and designs, with no editor or keys involved. The
 * tests build up from rounding a half, through the start column of a text and the top row of a
 * block, to whole rows moved with their attributes. Blankness is tested as well, since it decides
 * which rows of a design count as used. Rows and columns in the expected values count from 1,
 * while cell vectors are indexed from 0.
 */
#include "commands/centring_rules.h"

#include <gtest/gtest.h>

#include "design_text.h"

namespace pcs {
namespace {

using testing::rowWith;

// Makes one cell per byte, so text must already be CP437; a UTF-8 box glyph would become three
// cells. The cast is needed because a `char` inside braces would be a narrowing conversion.
std::vector<Cell> plainCells(std::string_view bytes) {
    std::vector<Cell> cells;
    for (char c : bytes) cells.push_back({static_cast<std::uint8_t>(c), PlainAttribute});
    return cells;
}

// Drops the attributes, so comparisons made through it see characters alone.
std::string charactersOf(const std::vector<Cell>& cells) {
    std::string text;
    for (Cell cell : cells) text += static_cast<char>(cell.character);
    return text;
}

TEST(CentringRules, HalvesRoundAnExactHalfToEven) {
    // Odd values land on the even neighbour: 5 is 2.5 and goes down to 2, 7 is 3.5 and goes up to
    // 4.
    const std::pair<int, int> cases[] = {{0, 0},  {1, 0},  {2, 1},   {3, 2},   {5, 2},   {7, 4},  {9, 4},
                                         {11, 6}, {13, 6}, {21, 10}, {23, 12}, {79, 40}, {80, 40}};
    for (auto [value, half] : cases) {
        SCOPED_TRACE(value);
        EXPECT_EQ(halfRoundedToEven(value), half);
    }
}

TEST(CentringRules, FirstColumnOfTextByLength) {
    // From length 2 on, the column is the rounded half of the free cells plus one: length 7 leaves
    // 73, half is 36.5, rounded to 36, so column 37. Length 1 stands apart: the same sum would
    // give 41, but 40 is expected.
    const std::pair<int, int> cases[] = {{1, 40},  {2, 40}, {3, 39},  {4, 39},  {5, 39},  {6, 38},  {7, 37},
                                         {8, 37},  {9, 37}, {10, 36}, {11, 35}, {12, 35}, {13, 35}, {14, 34},
                                         {15, 33}, {77, 3}, {78, 2},  {79, 1},  {80, 1}};
    for (auto [length, column] : cases) {
        SCOPED_TRACE(length);
        EXPECT_EQ(centredTextColumn(length, 80), column);
    }
}

TEST(CentringRules, CentredRowKeepsInnerBlanksAndStays80Wide) {
    std::string full(80, '#');
    // The single blank is in front, so centring has to move the text one column left and put the
    // blank at the end.
    std::string almostFull = " " + std::string(79, '#');
    struct Case {
        const char* name;
        std::string row, expected;
    };
    const Case cases[] = {
        {"one character in column 3", rowWith(3, "x"), rowWith(40, "x")},
        {"one character in column 80", rowWith(80, "x"), rowWith(40, "x")},
        {"two characters at the left edge", rowWith(1, "ab"), rowWith(40, "ab")},
        {"two characters at the right edge", rowWith(79, "ab"), rowWith(40, "ab")},
        {"three characters", rowWith(70, "abc"), rowWith(39, "abc")},
        {"five with three blanks inside", rowWith(2, "a   b"), rowWith(39, "a   b")},
        {"seven characters", rowWith(1, "abcdefg"), rowWith(37, "abcdefg")},
        {"box glyphs", rowWith(5, "╔══╗"), rowWith(39, "╔══╗")},
        {"79 characters", almostFull, std::string(79, '#') + " "},
        {"the whole row", full, full},
        {"a blank row", std::string(80, ' '), std::string(80, ' ')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Converted to CP437 first so that each glyph is one cell, then back to UTF-8 for a
        // readable comparison.
        std::vector<Cell> centred = centredRow(plainCells(utf8ToCp437(c.row)), {' ', PlainAttribute});
        EXPECT_EQ(centred.size(), 80u);
        EXPECT_EQ(cp437ToUtf8(charactersOf(centred)), c.expected);
    }
}

TEST(CentringRules, OnlyCode32OnBlackWithoutBlinkCountsAsBlank) {
    struct Case {
        const char* name;
        Cell cell;
        bool blank;
    };
    const Case cases[] = {
        {"blank in 07h", {' ', 0x07}, true},
        {"blank in a red foreground", {' ', 0x04}, true},  // nothing of a foreground shows on a blank
        {"blank on blue", {' ', 0x17}, false},
        {"blank with bit 7", {' ', 0x87}, false},
        {"FFh shows as a blank, is not one", {0xFF, 0x07}, false},
        {"zero", {0x00, 0x07}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Cell> row = plainCells(std::string(80, ' '));
        // One odd cell in an otherwise blank row decides the result for the whole row.
        row[40] = c.cell;
        EXPECT_EQ(isBlankRow(row), c.blank);
    }
}

TEST(CentringRules, CentringMovesAttributesWithTheTextAndFillsInTheGivenBlank) {
    std::vector<Cell> row = plainCells(std::string(80, ' '));
    row[0] = {'a', 0x1E};
    row[1] = {' ', 0x40};  // a blank on red is part of the text
    row[2] = {'b', 0x0C};
    const Cell fill{' ', 0x02};
    std::vector<Cell> centred = centredRow(row, fill);
    ASSERT_EQ(centred.size(), 80u);
    EXPECT_EQ(centred[37], fill);
    // Three cells start in column 39, which is index 38. The extra parentheses keep the commas
    // inside the braces from splitting the macro's arguments.
    EXPECT_EQ(centred[38], (Cell{'a', 0x1E}));
    EXPECT_EQ(centred[39], (Cell{' ', 0x40}));
    EXPECT_EQ(centred[40], (Cell{'b', 0x0C}));
    EXPECT_EQ(centred[41], fill);
}

TEST(CentringRules, UsedRowsSpanFirstToLastNonBlankRow) {
    struct Case {
        const char* name;
        std::vector<int> usedRowNumbers;
        std::optional<RowBlock> expected;
    };
    const Case cases[] = {
        {"blank design", {}, std::nullopt},
        {"row 3 only", {3}, RowBlock{3, 3}},
        {"rows 1 and 24, blank between", {1, 24}, RowBlock{1, 24}},
        {"rows 5, 9 and 7", {5, 9, 7}, RowBlock{5, 9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Design d;
        // The x lands in column r + 1 behind r blanks, so a row counts as used wherever its text
        // begins.
        for (int r : c.usedRowNumbers) d.setRow(r, std::string(static_cast<std::size_t>(r), ' ') + "x");
        EXPECT_EQ(usedRows(d), c.expected);
    }
}

TEST(CentringRules, ARowOfBlanksOnAColourIsUsed) {
    Design d;
    // Set before `setRow`, which gives the row's blanks this attribute; the blue background is
    // what makes the row used.
    d.currentAttribute = 0x10;
    d.setRow(7, "");
    EXPECT_EQ(usedRows(d), (RowBlock{7, 7}));
}

TEST(CentringRules, CentredBlockRowsBySize) {
    // block size -> the rows it occupies once centred
    struct Case {
        int size, top, bottom;
    };
    // The top row is 13 less the rounded half of size - 1: for size 8, 3.5 rounds to 4 and the top
    // is 9; for size 6, 2.5 rounds to 2 and the top is 11.
    const Case cases[] = {{1, 13, 13}, {2, 13, 14}, {3, 12, 14}, {4, 11, 14}, {5, 11, 15}, {6, 11, 16}, {7, 10, 16},
                          {8, 9, 16},  {12, 7, 18}, {20, 3, 22}, {22, 3, 24}, {23, 2, 24}, {24, 1, 24}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        // Tries each position where the block fits in 24 rows, since the result must depend on its
        // size and not on where it starts.
        for (int first = 1; first + c.size - 1 <= 24; ++first) {
            int top = centredBlockTop({first, first + c.size - 1}, 24);
            EXPECT_EQ(top, c.top);
            EXPECT_EQ(top + c.size - 1, c.bottom);
        }
    }
}

}  // namespace
}  // namespace pcs
