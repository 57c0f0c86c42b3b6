#include "console/file_exists.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/editor_rig.h"

namespace pcs {
namespace {

TEST(FileExists, OpensForReadingWithoutWaiting) {
    testing::EditorRig rig;  // for its fresh current directory
    std::ofstream("there.scr") << "x";
    ASSERT_EQ(::mkfifo("pipe", 0644), 0);  // no writer: a blocking open would never return
    const std::string longName = std::string(79, 'n');
    std::ofstream(longName) << "x";
    struct Case {
        std::string name;
        bool exists;
    };
    const Case cases[] = {
        {"", false},
        {"there.scr", true},
        {"missing.scr", false},
        {"pipe", true},
        {std::string("there.scr\0junk", 14), true},  // cut at the zero byte
        {longName + "ignored", true},                 // cut at 79 characters
        {"nowhere/there.scr", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(fileExists(c.name), c.exists);
    }
}

}  // namespace
}  // namespace pcs
