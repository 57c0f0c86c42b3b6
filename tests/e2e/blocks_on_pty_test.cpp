// The block mode on a real terminal: Alt+B as xterm sends it, the block seen in
// reverse video, a copy handed to the terminal as OSC 52 and a paste stamped.
#include <gtest/gtest.h>

#include <string>

#include "platform/terminal/clipboard_sequence.h"
#include "support/pty_session.h"
#include "support/screen_checks.h"
#include "support/terminal_keys.h"
#include "support/text.h"

namespace pcs {
namespace {

using namespace testing;

TEST(BlocksOnPty, ABlockIsMarkedCopiedToTheTerminalAndStamped) {
    PtySession session;
    ASSERT_TRUE(session.passTitlePages()) << session.screenText();
    session.send("ab\rcd");
    session.send(std::string(key::Up) + std::string(key::Left) + std::string(key::Left));
    ASSERT_TRUE(shows(session, {rowIs(2, "cd" + blanks(78)), cursorAt(1, 1)}));
    session.send(
        "\x1b"
        "b");  // Alt+B
    session.send(std::string(key::Right) + std::string(key::Down));
    ASSERT_TRUE(session.waitFor([&] { return session.cell(2, 2).background == 7; })) << session.screenText();
    EXPECT_EQ(session.cell(1, 1).foreground, 0) << "black on light grey";
    EXPECT_EQ(session.cell(1, 3).background, 0) << "outside the block";

    session.send("c");
    const std::string osc = clipboardSequence("ab\ncd");
    ASSERT_TRUE(session.waitFor([&] { return session.output().find(osc) != std::string::npos; }));
    ASSERT_TRUE(shows(session, {labelLine(MainLabels)}));
    EXPECT_EQ(session.cell(1, 1).background, 0) << "the mode ended";

    session.send(
        "\x1b"
        "p");  // Alt+P at (2, 2)
    session.send(std::string(key::Right) + std::string(key::Right) + std::string(key::Right) + std::string(key::Right) +
                 "\r");
    session.send(key::Esc);
    EXPECT_TRUE(shows(session, {rowIs(2, "cd   ab" + blanks(73)), rowIs(3, "     cd" + blanks(73)), cursorAt(2, 6),
                                labelLine(MainLabels)}));
}

// The terminal row that shows the text, 0 if none does.
int rowShowing(const PtySession& session, int rows, const std::string& text) {
    for (int row = 1; row <= rows; ++row)
        if (session.rowContains(row, text)) return row;
    return 0;
}

// The two title pages, wherever the view puts them, then the main mode's labels.
bool passTitlePagesIn(PtySession& session, int rows) {
    for (const char* page : {"Panelcraftsmith - Version", "Thank You,"}) {
        if (!session.waitFor([&] { return rowShowing(session, rows, page) != 0; })) return false;
        session.send(" ");
    }
    return session.waitFor([&] { return rowShowing(session, rows, "1Help   2File") != 0; });
}

// A block of two rows by four columns, right above the label line, as a 24-row
// view and a larger window show it: reversed there and nowhere else.
TEST(BlocksOnPty, TheBlockIsShownInTheTwentyFourRowViewAndInALargerWindow) {
    const std::string blockLabels = "1Help   2Copy   3Cut    4Erase";
    for (PtyOptions options : {PtyOptions{.rows = 24}, PtyOptions{.rows = 30, .columns = 100}}) {
        SCOPED_TRACE(std::to_string(options.columns) + "x" + std::to_string(options.rows));
        PtySession session(options);
        ASSERT_TRUE(passTitlePagesIn(session, options.rows)) << session.screenText();
        std::string keys;
        for (int row = 1; row < 23; ++row) keys += key::Down;
        session.send(keys +
                     "\x1b"
                     "b" +
                     std::string(key::Down) + std::string(key::Right) + std::string(key::Right) +
                     std::string(key::Right));
        ASSERT_TRUE(session.waitFor([&] { return rowShowing(session, options.rows, blockLabels) != 0; }))
            << session.screenText();
        const int labelRow = rowShowing(session, options.rows, blockLabels);
        ASSERT_TRUE(session.waitFor([&] {
            int reversed = 0;
            for (int row = 1; row < labelRow; ++row)
                for (int col = 1; col <= options.columns; ++col) reversed += session.cell(row, col).background == 7;
            return reversed == 8;
        })) << session.screenText();
        const int left = (options.columns - 80) / 2 + 1;
        for (int row : {labelRow - 2, labelRow - 1}) {
            EXPECT_EQ(session.cell(row, left).background, 7) << row;
            EXPECT_EQ(session.cell(row, left + 3).background, 7) << row;
            EXPECT_NE(session.cell(row, left + 4).background, 7) << row;
        }
    }
}

}  // namespace
}  // namespace pcs
