// The one table of file name endings, longest first, in either case.
#include <gtest/gtest.h>

#include "formats/art.h"

namespace pcs {
namespace {

TEST(FormatTable, TheLongestEndingDecides) {
    struct Case {
        const char* path;
        std::optional<FileFormat> format;
    };
    const Case cases[] = {
        {"login.utf8.ans", FileFormat::AnsiUtf8},
        {"LOGIN.UTF8.ANS", FileFormat::AnsiUtf8},
        {"login.ans", FileFormat::Ansi},
        {"dir.bin/login.ANS", FileFormat::Ansi},
        {"art.bin", FileFormat::Bin},
        {"art.xb", FileFormat::XBin},
        {"art.XB", FileFormat::XBin},
        {"menu.scr", FileFormat::Screen},
        {"menu.txt", FileFormat::Text},
        {"file_id.diz", FileFormat::Ansi},
        {"release.nfo", FileFormat::Ansi},
        {"logo.asc", FileFormat::Ansi},
        {"page.html", FileFormat::Html},
        {"page.htm", FileFormat::Html},
        {"shot.png", FileFormat::Png},
        {"menu.h", FileFormat::C},
        {".ans", std::nullopt},
        {"menu", std::nullopt},
        {"menu.doc", std::nullopt},
        {"utf8.ans", FileFormat::Ansi},
    };
    for (const Case& c : cases) EXPECT_EQ(formatFromFileName(c.path), c.format) << c.path;
}

TEST(FormatTable, NamesAndWhatCanBeRead) {
    EXPECT_EQ(formatFromName("ansi-utf8"), FileFormat::AnsiUtf8);
    EXPECT_EQ(formatFromName("xb"), FileFormat::XBin);
    EXPECT_EQ(formatName(FileFormat::Bin), "bin");
    EXPECT_EQ(formatList(true), "screen, text, ansi, ansi-utf8, bin, xb");
    EXPECT_EQ(formatList(false), "screen, text, ansi, ansi-utf8, bin, xb, html, png, c");
}

}  // namespace
}  // namespace pcs
