#include "files/emergency_save.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/editor_rig.h"

namespace pcs {
namespace {

std::string contents(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

TEST(EmergencySave, NothingChangedWritesNothing) {
    testing::EditorRig rig;
    EmergencySave save;
    save.refresh(rig.editor);
    EXPECT_EQ(save.writeNow(), nullptr);
    EXPECT_TRUE(std::filesystem::is_empty(rig.directory()));
}

TEST(EmergencySave, WritesTheDesignAsAScreenFileWithoutOverwritingAnything) {
    testing::EditorRig rig;
    rig.type("kept");
    rig.editor.files.CurrentFileName = "menu.scr";
    EmergencySave save;
    save.refresh(rig.editor);
    std::filesystem::create_symlink("/etc/passwd-planted-target", "menu.scr.save");  // a planted link
    const char* written = save.writeNow();
    ASSERT_NE(written, nullptr);
    EXPECT_STREQ(written, "menu.scr.save.1");
    std::string bytes = contents(written);
    ASSERT_EQ(bytes.size(), 1968u);
    EXPECT_EQ(bytes.substr(0, 6), "kept  ");
    EXPECT_EQ(bytes.substr(80, 2), "\r\n");
    EXPECT_EQ(bytes.substr(1966), "\r\n");
    struct stat info{};
    ASSERT_EQ(::stat(written, &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_FALSE(std::filesystem::exists("/etc/passwd-planted-target"));
    EXPECT_STREQ(save.writeNow(), "menu.scr.save.2");
}

TEST(EmergencySave, EachRefreshTakesTheLatestDesignAndName) {
    testing::EditorRig rig;
    EmergencySave save;
    rig.type("one");
    save.refresh(rig.editor);
    save.refresh(rig.editor);  // nothing new: kept as it was
    rig.type(" two");
    rig.editor.files.CurrentFileName = "art.scr";
    save.refresh(rig.editor);
    const char* written = save.writeNow();
    ASSERT_NE(written, nullptr);
    EXPECT_STREQ(written, "art.scr.save");
    EXPECT_EQ(contents(written).substr(0, 8), "one two ");
    rig.editor.design.changedSinceSave = false;  // as after a save
    save.refresh(rig.editor);
    EXPECT_EQ(save.writeNow(), nullptr);
}

TEST(EmergencySave, FallsBackToHomeWhenTheDirectoryIsNotWritable) {
    testing::EditorRig rig;
    rig.type("x");
    std::filesystem::path home = rig.directory() / "home";
    std::filesystem::create_directory(home);
    const char* oldHome = std::getenv("HOME");
    std::string savedHome = oldHome ? oldHome : "";
    ::setenv("HOME", home.c_str(), 1);
    rig.editor.files.CurrentFileName = "missing-dir/art.scr";  // its directory does not exist
    EmergencySave save;
    save.refresh(rig.editor);
    ::setenv("HOME", savedHome.c_str(), 1);
    const char* written = save.writeNow();
    ASSERT_NE(written, nullptr);
    EXPECT_EQ(std::filesystem::path(written), home / "art.scr.save");
    EXPECT_EQ(contents(written).size(), 1968u);
}

}  // namespace
}  // namespace pcs
