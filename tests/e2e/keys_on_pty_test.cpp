// The keys that used to change a design behind the user's back, pressed on the
// real program: the file menu's empty function keys, and a function key while
// the save asks for a name.
#include <gtest/gtest.h>

#include <string>

#include "support/pty_session.h"
#include "support/terminal_keys.h"

namespace pcs {
namespace {

using testing::PtySession;
namespace key = testing::key;

const std::string F5(testing::terminalKey("F5")), F9(testing::terminalKey("F9"));

bool typed(PtySession& session, const std::string& text) {
    if (!session.passTitlePages()) return false;
    session.send(text);
    return session.waitFor([&] { return session.rowText(1).starts_with(text); });
}

TEST(KeysOnPty, TheFileMenusEmptyFunctionKeysTypeNothing) {
    PtySession session;
    ASSERT_TRUE(typed(session, "keep"));
    session.send(std::string(key::F2) + F5 + std::string(key::F6) + std::string(key::F7) + std::string(key::F8) + F9 +
                 std::string(key::F10) + "!");
    // The "!" typed last shows once everything before it was handled.
    ASSERT_TRUE(session.waitFor([&] { return session.rowText(1).starts_with("keep!"); }, 10.0))
        << "[" << session.rowText(1) << "]";
    EXPECT_EQ(session.rowText(1).substr(0, 6), "keep! ");
}

TEST(KeysOnPty, AFunctionKeyAtTheFileNameQuestionLeavesThePromptUp) {
    PtySession session;
    ASSERT_TRUE(typed(session, "keep"));
    session.send(std::string(key::F2) + std::string(key::F2));
    ASSERT_TRUE(session.waitFor([&] { return session.rowContains(22, "Filename:"); }));
    session.send(std::string(key::F1) + std::string(key::F7) + std::string(key::F3) + "x");
    ASSERT_TRUE(session.waitFor([&] { return session.rowContains(22, "Filename:x"); }, 10.0))
        << "[" << session.rowText(22) << "]";
    EXPECT_TRUE(session.rowContains(21, "┌───"));
    EXPECT_TRUE(session.rowText(1).starts_with("keep"));
}

// The terminal's own paste of "y" and a line end: the question stays asked until
// the user's Enter, and the design is still there to be saved.
TEST(KeysOnPty, APastedAnswerDoesNotEndTheProgram) {
    PtySession session;
    ASSERT_TRUE(typed(session, "keep"));
    session.send(key::F10);
    ASSERT_TRUE(session.waitFor([&] { return session.rowContains(22, "Have You Saved (Y/N):"); }));
    session.send("\x1b[200~y\r\x1b[201~");
    ASSERT_TRUE(session.waitFor([&] { return session.rowContains(22, "Have You Saved (Y/N):y"); }));
    EXPECT_FALSE(session.waitForExit(1.0)) << "ended by the paste";
    session.send("\x7fn\r");  // Backspace, then the user's own answer
    ASSERT_TRUE(session.waitFor([&] { return session.rowContains(22, "Filename:"); }))
        << "[" << session.rowText(22) << "]";
    EXPECT_TRUE(session.rowText(1).starts_with("keep"));
}

}  // namespace
}  // namespace pcs
