#include "editor/command_line.h"

#include <gtest/gtest.h>

#include <vector>

namespace pcs {
namespace {

TEST(CommandWords, SplitAtEveryBlankAndTheFileNameInSlotOne) {
    struct Case {
        const char* tail;
        std::vector<std::string> words;  // the first slots; the rest are empty
    };
    const Case cases[] = {
        {"", {"", ""}},
        {"design.scr", {"", "design.scr"}},
        {"design.scr other", {"", "design.scr"}},       // the name takes the second word's slot
        {"design.scr ", {"", "design.scr"}},
        {"x design.scr  ", {"x", "design.scr", "", ""}},  // each trailing blank makes one more, empty, word
        {"x design.scr", {"x", "design.scr"}},           // an option letter, then the name
        {"x", {"x", ""}},                                // a letter alone names no file
        {"x  design.scr", {"x", "", "design.scr"}},      // two blanks: slot 1 is the empty word between
        {"Mixed.Scr", {"", "Mixed.Scr"}},                // case is kept
        {"a b c d e f g h i j k l", {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tail);
        CommandWordList words = commandWordsFromTail(c.tail);
        for (std::size_t slot = 0; slot < words.size(); ++slot)
            EXPECT_EQ(words[slot], slot < c.words.size() ? c.words[slot] : "") << "slot " << slot;
    }
}

TEST(CommandTail, ArgumentsJoinedBySingleBlanksWithoutChangingCase) {
    struct Case {
        std::vector<const char*> arguments;  // after the program name
        const char* tail;
    };
    const Case cases[] = {
        {{}, ""},
        {{"Design.scr"}, "Design.scr"},
        {{"x", "Design.scr"}, "x Design.scr"},
        {{"my file.scr"}, "my file.scr"},  // blanks inside an argument stay
        {{"  lead", "b"}, "lead b"},        // leading blanks are removed
        {{"", "b"}, "b"},
        {{"a", ""}, "a "},                  // trailing blanks stay
        {{" "}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tail);
        std::vector<const char*> argv{"panelcraftsmith"};
        argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
        EXPECT_EQ(commandTailFromArguments(static_cast<int>(argv.size()), argv.data()), c.tail);
    }
}

TEST(InformationalOutput, HelpAndVersionOnlyAsTheFirstArgument) {
    struct Case {
        std::vector<const char*> arguments;
        const char* startsWith;  // nullptr: the editor starts
    };
    const Case cases[] = {
        {{"--help"}, "Usage: panelcraftsmith"},
        {{"--version"}, "panelcraftsmith " PCS_VERSION "\n"},
        {{"--version", "x"}, "panelcraftsmith " PCS_VERSION "\n"},
        {{}, nullptr},
        {{"design.scr"}, nullptr},
        {{"x", "--help"}, nullptr},
        {{"--HELP"}, nullptr},
        {{"-h"}, nullptr},
    };
    for (const Case& c : cases) {
        std::vector<const char*> argv{"panelcraftsmith"};
        argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
        SCOPED_TRACE(argv.size() > 1 ? argv[1] : "(none)");
        auto output = informationalOutput(static_cast<int>(argv.size()), argv.data());
        if (!c.startsWith) {
            EXPECT_FALSE(output.has_value());
            continue;
        }
        ASSERT_TRUE(output.has_value());
        EXPECT_EQ(output->substr(0, std::string_view(c.startsWith).size()), c.startsWith);
    }
}

}  // namespace
}  // namespace pcs
