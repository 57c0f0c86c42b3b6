// Undo on a real terminal: Alt+Z as an xterm sends it (ESC z in one write) and
// Esc then z typed as two keys both take back a typed letter; Alt+Y does it again.
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "support/pty_session.h"
#include "support/screen_checks.h"
#include "support/text.h"

namespace pcs {
namespace {

using namespace testing;

TEST(UndoOnPty, AltZAndEscZBothUndoAndAltYRedoes) {
    PtySession session;
    ASSERT_TRUE(session.passTitlePages()) << session.screenText();
    session.send("abc");
    ASSERT_TRUE(shows(session, {rowIs(1, "abc" + blanks(77)), cursorAt(1, 4)}));
    session.send("\x1bz");  // Alt+Z
    ASSERT_TRUE(shows(session, {rowIs(1, "ab" + blanks(78)), cursorAt(1, 3)}));
    // Two writes back to back: the child may read them apart, within its Esc timeout.
    ASSERT_EQ(::write(session.master(), "\x1b", 1), 1);
    ASSERT_EQ(::write(session.master(), "z", 1), 1);
    ASSERT_TRUE(shows(session, {rowIs(1, "a" + blanks(79)), cursorAt(1, 2)}));
    session.send("\x1by");  // Alt+Y
    EXPECT_TRUE(shows(session, {rowIs(1, "ab" + blanks(78)), cursorAt(1, 3), labelLine(MainLabels)}));
}

}  // namespace
}  // namespace pcs
