#include "editor/command_line.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

namespace pcs {
namespace {

// Each argument is one word, as the shell passed it; the first word says where
// the name is.
TEST(CommandWords, EachArgumentIsOneWordAndTheFileNameGoesToSlotOne) {
    struct Case {
        std::vector<const char*> arguments;  // after the program name
        std::vector<std::string> words;      // the first slots; the rest are empty
    };
    const std::string longPath = "/home/user/art/" + std::string(300, 'n') + "/login-screen.scr";
    const Case cases[] = {
        {{}, {"", ""}},
        {{"design.scr"}, {"", "design.scr"}},
        {{"design.scr", "other"}, {"", "design.scr"}},           // the name takes the second word's slot
        {{"x", "design.scr"}, {"x", "design.scr"}},              // an option letter, then the name
        {{"x"}, {"x", ""}},                                      // a letter alone names no file
        {{"my login screen.scr"}, {"", "my login screen.scr"}},  // quoted: blanks inside one name
        {{"x", "my file.scr"}, {"x", "my file.scr"}},
        {{" lead"}, {"", " lead"}},                // a name's own blanks stay
        {{"demo.scr  "}, {"", "demo.scr"}},        // but a blank ends a word
        {{"x ", "demo.scr "}, {"x", "demo.scr"}},  // "x " is still a letter
        {{"   "}, {"", ""}},
        {{"--", "-x.scr "}, {"", "-x.scr"}},
        {{"", "design.scr"}, {"", "design.scr"}},                      // an empty first word names no file
        {{"Mixed.Scr"}, {"", "Mixed.Scr"}},                            // case is kept
        {{"~/art/login-screen.scr"}, {"", "~/art/login-screen.scr"}},  // the shell's job, not ours
        {{longPath.c_str()}, {"", longPath}},                          // any length
        {{"-x.scr"}, {"", "-x.scr"}},                                  // a leading dash is part of a name
        {{"--", "-"}, {"", "-"}},                                      // "--": the next argument is the name
        {{"--", "--help"}, {"", "--help"}},
        {{"--"}, {"", ""}},
        {{"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l"},
         {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"}},
    };
    for (const Case& c : cases) {
        std::vector<const char*> argv{"panelcraftsmith"};
        argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
        SCOPED_TRACE(argv.size() > 1 ? argv[1] : "(none)");
        CommandWordList words = commandWordsFromArguments(static_cast<int>(argv.size()), argv.data());
        for (std::size_t slot = 0; slot < words.size(); ++slot)
            EXPECT_EQ(words[slot], slot < c.words.size() ? c.words[slot] : "") << "slot " << slot;
    }
}

TEST(CommandWords, LeadingOptionsGiveTheWidthOfTheFileAndTheSizeOrARefusalNamingTheLimits) {
    struct Case {
        std::vector<std::string_view> arguments;
        int columns;
        std::size_t used;
        const char* error;  // a part of it; "" for none
        std::optional<ArtSize> size = std::nullopt;
    };
    const Case cases[] = {
        {{"art.bin"}, 80, 0, ""},
        {{"--columns", "40", "art.bin"}, 40, 2, ""},
        {{"--columns=1000", "art.bin"}, 1000, 1, ""},
        {{"--columns-file.bin"}, 80, 0, ""},  // a name that starts alike
        {{"x", "--columns", "40"}, 80, 0, ""},
        {{"--columns", "0", "art.bin"}, 80, 0, "--columns takes a whole number of columns from 1 to 1000, not \"0\""},
        {{"--columns=1001"}, 80, 0, "not \"1001\""},
        {{"--columns", "art.bin"}, 80, 0, "not \"art.bin\""},
        {{"--columns"}, 80, 0, "--columns needs a number of columns, 1 to 1000"},
        {{"--size", "100x40", "new.ans"}, 80, 2, "", ArtSize{100, 40}},
        {{"--size=1000X10000"}, 80, 1, "", ArtSize{1000, 10000}},
        {{"--size=1x1", "--columns", "40", "f"}, 40, 3, "", ArtSize{1, 1}},
        {{"--columns=40", "--size", "44x10"}, 40, 3, "", ArtSize{44, 10}},
        {{"--sizes.ans"}, 80, 0, ""},
        {{"--size", "0x24"},
         80,
         0,
         "--size: a size is COLUMNSxROWS, 1 to 1000 columns and 1 to 10000 rows, not \"0x24\""},
        {{"--size", "80x-1"}, 80, 0, "not \"80x-1\""},
        {{"--size=1001x1"}, 80, 0, "not \"1001x1\""},
        {{"--size", "80x10001"}, 80, 0, "not \"80x10001\""},
        {{"--size", "eighty"}, 80, 0, "not \"eighty\""},
        {{"--size", "80x24x2"}, 80, 0, "not \"80x24x2\""},
        {{"--size"}, 80, 0, "--size: a size is COLUMNSxROWS"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.arguments.front()) +
                     (c.arguments.size() > 1 ? " " + std::string(c.arguments[1]) : ""));
        LeadingOptions options = leadingOptions(c.arguments);
        EXPECT_EQ(options.columns, c.columns);
        EXPECT_EQ(options.used, c.used);
        EXPECT_EQ(options.size, c.size);
        EXPECT_NE(options.error.find(c.error), std::string::npos) << options.error;
        EXPECT_EQ(options.error.empty(), std::string_view(c.error).empty());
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

// The program's exit status with its standard output on a full disk.
int statusWithOutputOnAFullDisk(std::vector<const char*> arguments) {
    arguments.insert(arguments.begin(), PCS_BINARY);
    arguments.push_back(nullptr);
    pid_t child = ::fork();
    if (child == 0) {
        int full = ::open("/dev/full", O_WRONLY);
        int null = ::open("/dev/null", O_WRONLY);
        if (full < 0 || null < 0 || ::dup2(full, STDOUT_FILENO) < 0 || ::dup2(null, STDERR_FILENO) < 0) ::_exit(99);
        ::execv(PCS_BINARY, const_cast<char* const*>(arguments.data()));
        ::_exit(98);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(InformationalOutput, TextThatCannotBeWrittenIsAFailure) {
    for (const char* option : {"--help", "--version"}) {
        SCOPED_TRACE(option);
        EXPECT_EQ(statusWithOutputOnAFullDisk({option}), 1);
    }
}

}  // namespace
}  // namespace pcs
