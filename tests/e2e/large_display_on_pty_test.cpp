// The real program in a window larger than 80x25 with a canvas larger than
// 80x24: the canvas fills as much of the window as it needs, framed where it is
// narrower, and a resize fits it again.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>

#include "support/file_fixtures.h"
#include "support/pty_session.h"

namespace pcs {
namespace {

using namespace testing;

// An uncompressed XBin of `columns` x `rows` whose every row starts with its number.
void writeNumberedXbin(const std::string& path, int columns, int rows) {
    std::string bytes = "XBIN\x1a";
    for (int value : {columns, rows}) bytes += {static_cast<char>(value & 0xFF), static_cast<char>(value >> 8)};
    bytes += {16, 0};  // font height, no palette, font or compression
    for (int r = 1; r <= rows; ++r) {
        const std::string number = "r" + std::to_string(r);
        for (int c = 1; c <= columns; ++c) {
            const char character = c <= static_cast<int>(number.size()) ? number[c - 1] : (c == columns ? '|' : '.');
            bytes += {character, 0x07};
        }
    }
    std::ofstream(path, std::ios::binary) << bytes;
}

// The glyphs of terminal cells (row, column) on.
std::string cellsAt(const PtySession& session, int row, int column, int count) {
    std::string text;
    for (int c = column; c < column + count; ++c) text += session.screen().cell(row, c).glyph;
    return text;
}

bool shows(const PtySession& session, const std::string& text) {
    return session.screenText().find(text) != std::string::npos;
}

TEST(LargeDisplayOnPty, ACanvasFillsTheWindowAndAResizeFitsItAgain) {
    TemporaryDirectory folder;
    writeNumberedXbin((folder.path / "wide.xb").string(), 160, 500);
    PtySession session(
        PtyOptions{.arguments = {"wide.xb"}, .directory = folder.path.string(), .rows = 60, .columns = 200});
    ASSERT_TRUE(session.waitFor([&] { return shows(session, "Panelcraftsmith - Version"); })) << session.screenText();
    session.send(" ");
    ASSERT_TRUE(session.waitFor([&] { return shows(session, "Thank You,"); })) << session.screenText();
    session.send(" ");
    // 160 columns framed at columns 21-180, 59 rows of the canvas above the label line.
    ASSERT_TRUE(session.waitFor([&] {
        return cellsAt(session, 1, 21, 4) == "r1.." && cellsAt(session, 59, 21, 4) == "r59." &&
               cellsAt(session, 60, 21, 5) == "1Help" && session.rowContains(60, "Row 1 Col 1  160x500");
    })) << session.screenText();
    EXPECT_EQ(session.screen().cell(1, 180).glyph, "|") << "the canvas's last column";
    EXPECT_EQ(session.screen().cell(1, 181).glyph, "│") << "the frame";
    session.resize(30, 120);
    ASSERT_TRUE(session.waitFor([&] {
        return session.rowText(1).starts_with("r1..") && session.rowText(29).starts_with("r29.") &&
               session.rowText(30).starts_with("1Help") && session.rowContains(30, "Row 1 Col 1  160x500");
    })) << session.screenText();
    session.resize(12, 40);
    ASSERT_TRUE(session.waitFor([&] {
        return session.rowText(1).starts_with("r1..") && session.rowText(12).starts_with("1Hel2Fil");
    })) << session.screenText();
}

}  // namespace
}  // namespace pcs
