/*
 * Checks how a program's argument list becomes one command tail string.
 */
#include <gtest/gtest.h>

#include "platform/terminal/command_tail.h"

namespace pcs {
namespace {

TEST(CommandTail, JoinsTheArgumentsWithSingleBlanksKeepingCase) {
    const char* const none[] = {"panelcraftsmith"};
    const char* const some[] = {"panelcraftsmith", "Order.SCR", "/Prog", "a  b"};
    EXPECT_EQ(commandTailFromArguments(1, none), "");
    // The count includes the skipped program name; both blanks inside the last argument stay.
    EXPECT_EQ(commandTailFromArguments(4, some), "Order.SCR /Prog a  b");
}

}  // namespace
}  // namespace pcs
