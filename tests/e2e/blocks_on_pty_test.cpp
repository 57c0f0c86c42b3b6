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

}  // namespace
}  // namespace pcs
