// Undo on a real terminal: Alt+Z as an xterm sends it (ESC z in one write) and
// Esc then z typed as two keys both take back a typed letter; Alt+Y does it again.
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "e2e/screen_expectations.h"
#include "support/pty_session.h"

namespace pcs {
namespace {

using namespace testing;

bool showsRow1(PtySession& session, const std::string& text, int cursorCol) {
    return session.waitFor(
        [&] {
            return session.rowText(1) == text + std::string(80 - text.size(), ' ') &&
                   session.screen().cursor() == std::make_pair(1, cursorCol);
        },
        10.0);
}

TEST(UndoOnPty, AltZAndEscZBothUndoAndAltYRedoes) {
    PtySession session;
    ASSERT_TRUE(session.passTitlePages()) << session.screenText();
    session.send("abc");
    ASSERT_TRUE(showsRow1(session, "abc", 4)) << session.screenText();
    session.send("\x1bz");  // Alt+Z
    ASSERT_TRUE(showsRow1(session, "ab", 3)) << session.screenText();
    // Two writes back to back: the child may read them apart, within its Esc timeout.
    ASSERT_EQ(::write(session.master(), "\x1b", 1), 1);
    ASSERT_EQ(::write(session.master(), "z", 1), 1);
    ASSERT_TRUE(showsRow1(session, "a", 2)) << session.screenText();
    session.send("\x1by");  // Alt+Y
    EXPECT_TRUE(showsRow1(session, "ab", 3)) << session.screenText();
    waitForLabelLine(session, MainLabels);
}

}  // namespace
}  // namespace pcs
