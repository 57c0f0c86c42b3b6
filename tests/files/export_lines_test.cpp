#include "files/export_lines.h"

#include <gtest/gtest.h>

#include <array>

#include "platform/cp437.h"

namespace pcs {
namespace {

std::string row(std::string_view utf8) {
    std::string text = utf8ToCp437(utf8);
    text.resize(80, ' ');
    return text;
}

ExportSettings workedExample() {
    ExportSettings s;
    s.NumberLines = true;
    s.LineNumber = 100;
    s.LineStep = 10;
    s.RightTrim = true;
    s.BeginString = "AT ^,1 SHOW ";
    s.EndString = ";";
    s.QuoteLines = true;
    return s;
}

TEST(ExportLines, NumberText) {
    const std::pair<int, const char*> cases[] = {{7, " 7"}, {120, " 120"}, {0, " 0"}, {-5, "-5"}, {-32768, "-32768"}};
    for (auto [n, text] : cases) EXPECT_EQ(numberText(static_cast<std::int16_t>(n)), text);
}

TEST(ExportLines, FirstCaretOnly) {
    struct Case {
        const char* text;
        int value;
        const char* expected;
    };
    const Case cases[] = {
        {"^", 1, " 1"}, {"^^", 1, " 1^"}, {"a^b", 2, "a 2b"}, {"none", 3, "none"}, {"", 4, ""}, {"x^", -7, "x-7"},
    };
    for (const Case& c : cases) EXPECT_EQ(replaceFirstCaret(c.text, static_cast<std::int16_t>(c.value)), c.expected);
}

TEST(ExportLines, LineBuilder) {
    const std::string edge = row("  ╔══════╗");
    const std::string blank = row("");
    struct Case {
        const char* name;
        ExportSettings settings;
        std::string rowText;
        int row;
        int lineNumber;
        std::string expected;
    };
    ExportSettings plain;
    ExportSettings bbs;
    bbs.BbsScreen = true;
    ExportSettings bbsWithOldStrings = workedExample();
    bbsWithOldStrings.BbsScreen = true;
    ExportSettings caretAlone;
    caretAlone.BeginString = "^";
    caretAlone.RightTrim = true;
    caretAlone.LineCounterOffset = 100;
    ExportSettings wrappingOffset = caretAlone;
    wrappingOffset.LineCounterOffset = 32767;
    ExportSettings quotedUntrimmed;
    quotedUntrimmed.QuoteLines = true;
    const Case cases[] = {
        {"worked example, row 3", workedExample(), edge, 3, 120, utf8ToCp437(" 120 AT  3,1 SHOW \"  ╔══════╗\";")},
        {"worked example, blank row 5", workedExample(), blank, 5, 140, " 140 AT  5,1 SHOW \"\";"},
        {"nothing asked: the row as it is", plain, edge, 3, 0, edge},
        {"BBS: trimmed row and one blank", bbs, edge, 3, 0, utf8ToCp437("  ╔══════╗ ")},
        {"BBS ignores an earlier program export's strings", bbsWithOldStrings, edge, 3, 120,
         utf8ToCp437("  ╔══════╗ ")},
        {"BBS blank row", bbs, blank, 9, 0, " "},
        {"caret alone with offset 100", caretAlone, blank, 24, 0, " 124"},
        {"offset + row wraps in 16 bits", wrappingOffset, blank, 1, 0, "-32768"},
        {"quoted, not trimmed", quotedUntrimmed, blank, 1, 0, "\"" + blank + "\""},
        {"negative line number",
         [] {
             ExportSettings s;
             s.NumberLines = true;
             s.RightTrim = true;
             return s;
         }(),
         row("x"), 1, -5, "-5 x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(buildExportLine(c.settings, c.rowText, c.row, static_cast<std::int16_t>(c.lineNumber)), c.expected);
    }
    EXPECT_EQ(buildExportLine(workedExample(), edge, 3, 120).size(), 31u);
}

TEST(ExportLines, NumberingAdvancesAndWraps) {
    std::array<std::string, 24> rows;
    rows.fill(row(""));
    ExportSettings s;
    s.NumberLines = true;
    s.RightTrim = true;
    s.LineNumber = 32767;
    s.LineStep = 1;
    std::vector<std::string> lines = buildExportLines(s, rows);
    ASSERT_EQ(lines.size(), 24u);
    EXPECT_EQ(lines[0], " 32767 ");
    EXPECT_EQ(lines[1], "-32768 ");
    EXPECT_EQ(s.LineNumber, -32768 + 23);  // advanced after every row, kept for the next export

    s.LineNumber = 10;
    s.LineStep = 10;
    lines = buildExportLines(s, rows);
    EXPECT_EQ(lines[0], " 10 ");
    EXPECT_EQ(lines[23], " 240 ");
}

TEST(ExportLines, BbsDropsOnlyBlankBottomRows) {
    std::array<std::string, 24> rows;
    rows.fill(row(""));
    ExportSettings bbs;
    bbs.BbsScreen = true;
    EXPECT_TRUE(buildExportLines(bbs, rows).empty());
    EXPECT_EQ(exportFileBytes(buildExportLines(bbs, rows)), "");  // a blank design: 0 bytes

    rows[0] = row("top");
    rows[18] = row("bottom");
    std::vector<std::string> lines = buildExportLines(bbs, rows);
    ASSERT_EQ(lines.size(), 19u);
    EXPECT_EQ(lines[0], "top ");
    EXPECT_EQ(lines[1], " ");  // a blank row between others stays
    EXPECT_EQ(lines[18], "bottom ");
}

// The export carries characters only, but a blank on a colour is part of the
// picture: trims and the BBS screen's dropped rows keep it.
TEST(ExportLines, BlanksOnAColourAreNotTrimmed) {
    std::array<std::string, 24> rows;
    rows.fill(row(""));
    rows[0] = row("ab");
    std::vector<std::vector<std::uint8_t>> attributes(24, std::vector<std::uint8_t>(80, PlainAttribute));
    attributes[0][4] = 0x10;   // column 5 on blue
    attributes[0][5] = 0x0C;   // a foreground alone does not show on a blank
    attributes[20][9] = 0x87;  // a blinking blank on row 21
    ExportSettings bbs;
    bbs.BbsScreen = true;
    std::vector<std::string> lines = buildExportLines(bbs, rows, attributes);
    ASSERT_EQ(lines.size(), 21u);
    EXPECT_EQ(lines[0], "ab    ");
    EXPECT_EQ(lines[20], std::string(10, ' ') + " ");

    ExportSettings trimmed;
    trimmed.RightTrim = true;
    EXPECT_EQ(buildExportLines(trimmed, rows, attributes)[0], "ab   ");
}

// A tall canvas is refused where its numbers would pass 16 bits; 24 rows wrap.
TEST(ExportLines, ATallCanvasIsRefusedWhereItsNumbersWouldPassTheirLimit) {
    struct Case {
        const char* name;
        ExportSettings settings;
        int rows;
        const char* refusal;  // nullptr: exported
    };
    const Case cases[] = {
        {"24 rows wrap", {.LineNumber = 32767, .LineStep = 1, .NumberLines = true}, 24, nullptr},
        {"25 rows do not", {.LineNumber = 32767, .LineStep = 1, .NumberLines = true}, 25, "Line numbers pass 32767"},
        {"within", {.LineNumber = 1, .LineStep = 3, .NumberLines = true}, 10000, nullptr},
        {"past", {.LineNumber = 1, .LineStep = 4, .NumberLines = true}, 10000, "Line numbers pass 32767"},
        {"downwards", {.LineNumber = -32000, .LineStep = -1, .NumberLines = true}, 800, "Line numbers pass 32767"},
        {"unnumbered", {.LineNumber = 1, .LineStep = 4}, 10000, nullptr},
        {"counter within", {.LineCounterOffset = 30000, .BeginHasCaret = true}, 2767, nullptr},
        {"counter past", {.LineCounterOffset = 30000, .EndHasCaret = true}, 2768, "Line counter passes 32767"},
        {"BBS", {.LineNumber = 32767, .LineStep = 1, .BbsScreen = true, .NumberLines = true}, 500, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<std::string> refusal = exportPastItsLimit(c.settings, c.rows);
        EXPECT_EQ(refusal.value_or("exported"), c.refusal ? c.refusal : "exported");
    }
}

TEST(ExportLines, UnaskedProgramExportIsAScreenFile) {
    std::array<std::string, 24> rows;
    rows.fill(row("abc"));
    ExportSettings plain;
    std::string bytes = exportFileBytes(buildExportLines(plain, rows));
    EXPECT_EQ(bytes.size(), 1968u);
    EXPECT_EQ(bytes.substr(0, 82), row("abc") + "\r\n");
}

}  // namespace
}  // namespace pcs
