// The outputs as bytes: what each holds, what each escapes, and where rows end.
#include <gtest/gtest.h>

#include "convert/control_bytes.h"
#include "convert/convert_support.h"
#include "formats/c_writer.h"
#include "formats/html_writer.h"
#include "formats/sauce.h"
#include "formats/screen_rows.h"

namespace pcs {
namespace {

ScreenFileRows blankRows() {
    ScreenFileRows rows;
    rows.fill(std::string(80, ' '));
    return rows;
}

TEST(TextWriter, EachRowsGlyphsTrimmedOfBlanksAndFFhAsANoBreakSpace) {
    ScreenFileRows rows = blankRows();
    rows[0].replace(0, 4, "\xC9\xCD\x01\x7F");
    rows[1].replace(0, 5,
                    "a\xFF"
                    "b \xFF");          // FFh is not a blank, also at the end of a row
    rows[2].replace(0, 3, "c\0\0", 3);  // zero bytes at the end are trimmed like blanks
    std::string text = testing::textOf(rows, LineEnd::Lf);
    EXPECT_EQ(text, "╔═☺⌂\na\u00A0b \u00A0\nc\n" + std::string(21, '\n'));
    EXPECT_EQ(testing::textOf(rows, LineEnd::CrLf).substr(0, 14), "╔═☺⌂\r\n");
}

TEST(AnsiWriter, RowsJoinedByCrLfExceptAfterAFullRow) {
    ScreenFileRows rows = blankRows();
    rows[0] = std::string(80, '\xCD');  // full: the wrap ends it, no CR LF
    rows[2] = "ab" + std::string(78, ' ');
    rows[3] = std::string(80, '\xB3');  // full, then an empty row: that row gets a blank
    rows[23] = std::string(80, '\xC4');
    std::string ansi = testing::ansiOf(rows, std::nullopt);
    // Rows 1 and 4 end by wrapping (the empty rows 2 and 5 after them get a blank), the others
    // by CR LF, and row 24 ends the text.
    std::string built = std::string(80, '\xCD') + " \r\nab\r\n" + std::string(80, '\xB3') + " ";
    for (int i = 0; i < 19; ++i) built += "\r\n";
    built += std::string(80, '\xC4');
    EXPECT_EQ(ansi, built);
}

TEST(AnsiWriter, SauceRecordAfterTheEndOfFileByte) {
    ScreenFileRows rows = blankRows();
    rows[0].replace(0, 2, "hi");
    Sauce fields{.title = "Title", .author = "Me", .group = "Us", .date = "20260102"};
    std::string ansi = testing::ansiOf(rows, fields);
    std::string text = testing::ansiOf(rows, std::nullopt);
    ASSERT_EQ(ansi.size(), text.size() + 1 + SauceRecordSize);
    EXPECT_EQ(ansi.substr(0, text.size()), text);
    EXPECT_EQ(ansi[text.size()], '\x1A');
    std::string record = ansi.substr(text.size() + 1);
    EXPECT_EQ(record.substr(0, 7), "SAUCE00");
    EXPECT_EQ(record.substr(7, 35), "Title" + std::string(30, ' '));
    EXPECT_EQ(record.substr(42, 20), "Me" + std::string(18, ' '));
    EXPECT_EQ(record.substr(62, 20), "Us" + std::string(18, ' '));
    EXPECT_EQ(record.substr(82, 8), "20260102");
    EXPECT_EQ(static_cast<unsigned char>(record[90]), text.size());  // file size, little-endian
    EXPECT_EQ(record.substr(91, 3), std::string(3, '\0'));
    EXPECT_EQ(record[94], 1);                                         // character
    EXPECT_EQ(record[95], 0);                                         // ASCII
    EXPECT_EQ(record.substr(96, 4), std::string("\x50\0\x18\0", 4));  // 80 columns, 24 lines
    EXPECT_EQ(splitSauce(ansi).content, text);
}

TEST(HtmlWriter, TheTextInAPreEscapedAndTheFirstRowKept) {
    ScreenFileRows rows = blankRows();
    rows[1].replace(0, 9, "<a & \"b\">");
    std::string html = writeHtml(artFromScreenRows(rows), "Menu <1>");
    EXPECT_NE(html.find("<title>Menu &lt;1&gt;</title>"), std::string::npos);
    EXPECT_NE(html.find("<meta charset=\"utf-8\">"), std::string::npos);
    // The parser drops one line end after <pre>: the empty first row survives it.
    EXPECT_NE(html.find("<pre>\n\n&lt;a &amp; &quot;b&quot;&gt;\n"), std::string::npos);
    EXPECT_EQ(html.find("http"), std::string::npos);  // nothing from elsewhere
    EXPECT_EQ(html.find("src="), std::string::npos);
}

TEST(CHeaderWriter, RowsAsEscapedLiteralsWithTheirCounts) {
    ScreenFileRows rows = blankRows();
    rows[0].replace(0, 8, "\"a\\b?\?=\"");
    rows[0][8] = '\xC9';
    std::string header = writeCHeader(artFromScreenRows(rows), "menu");
    EXPECT_NE(header.find("#define MENU_ROWS 24\n#define MENU_COLUMNS 80\n"), std::string::npos);
    EXPECT_NE(header.find("static const char *const menu[24] = {\n    \"\\\"a\\\\b\\?\\?=\\\"╔\",\n    \"\",\n"),
              std::string::npos);
}

TEST(CHeaderWriter, IdentifiersFromFileNamesAndWhichAreRefused) {
    struct Case {
        const char* path;
        const char* name;
    };
    const Case cases[] = {
        {"menu.h", "menu"},
        {"dir/main-menu.h", "main_menu"},
        {"3d box.h", "design_3d_box"},
        {"int.h", "design_int"},
        {"-", "design"},
        {"a..b.h", "a_b"},
        {"_x.h", "design_x"},
        {"main.h", "design_main"},
        {"Ünïcode.h", "design_n_code"},
    };
    for (const Case& c : cases) EXPECT_EQ(identifierFromFileName(c.path), c.name) << c.path;
    for (const char* bad : {"", "9x", "a-b", "class", "_Bool", "__x", "a__b", "_Upper", "while"})
        EXPECT_FALSE(isUsableIdentifier(bad)) << bad;
    EXPECT_TRUE(isUsableIdentifier("menu_2"));
}

TEST(ControlBytes, RefusedOrReplacedWhereTheFormatCannotHoldThem) {
    struct Case {
        FileFormat format;
        const char* error;  // at row 3; nullptr: the format holds them all
        int column;
        std::string lossyRow;
        std::size_t warnings;
    };
    const std::string bytes("a\0\x0D\x07\x1A\x0A\xFF", 7);
    const Case cases[] = {
        {FileFormat::Screen, nullptr, 0, bytes, 0},  // its exact layout holds every byte
        {FileFormat::Text,
         "byte 00h cannot be written to text output: text has no character for it (--lossy writes a blank)", 2,
         "a \x0D\x07\x1A\x0A\xFF", 1},
        {FileFormat::Ansi,
         "♪ (0Dh) cannot be written to ansi output: it would be read as a control byte (--lossy writes ?)", 3,
         std::string("a\0?\x07??\xFF", 7), 3},  // zero and BEL are glyphs to art viewers
        {FileFormat::Html, nullptr, 0, bytes, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(formatName(c.format)));
        ScreenFileRows rows = blankRows();
        rows[2].replace(0, bytes.size(), bytes);
        ScreenFileRows strict = rows;
        ArtFitted refused = testing::fitRows(strict, c.format, Strictness::Refuse);
        EXPECT_EQ(refused.error.has_value(), c.error != nullptr);
        if (refused.error) {
            EXPECT_EQ(refused.error->line, 3);
            EXPECT_EQ(refused.error->column, c.column);
            EXPECT_EQ(refused.error->message, c.error);
        } else {
            EXPECT_EQ(strict, rows);
        }
        ScreenFileRows lossy = rows;
        ArtFitted replaced = testing::fitRows(lossy, c.format, Strictness::Lossy);
        EXPECT_FALSE(replaced.error);
        EXPECT_EQ(replaced.warnings.size(), c.warnings);
        EXPECT_EQ(lossy[2].substr(0, bytes.size()), c.lossyRow);
    }
}

}  // namespace
}  // namespace pcs
