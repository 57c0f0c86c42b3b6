// Small helpers of the file tests: a file's bytes, files and links made by hand.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "support/editor_rig.h"

namespace pcs::testing {

inline std::string contents(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

inline void makeFile(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// "loop1" and "loop2", two symbolic links that lead to each other.
inline void makeLinkLoop() {
    std::filesystem::create_symlink("loop2", "loop1");
    std::filesystem::create_symlink("loop1", "loop2");
}

enum class Privileges { Kept, Dropped };

// Runs `work` in a child process (whose limits die with it), as root or, so that
// permissions hold, as nobody; returns what the child exits with.
inline int inChild(Privileges privileges, const std::function<int()>& work) {
    pid_t child = ::fork();
    if (child == 0) {
        bool drop = privileges == Privileges::Dropped && ::geteuid() == 0;
        if (drop && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(255);
        ::_exit(work());
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The file menu's save or load, answered with these glyphs.
inline void saveAs(EditorRig& rig, std::string_view glyphs) {
    rig.keys("F2 F2");
    rig.type(glyphs);
    rig.keys("Enter");
}
inline void loadFrom(EditorRig& rig, std::string_view glyphs) {
    rig.keys("F2 F3");
    rig.type(glyphs);
    rig.keys("Enter");
}

inline std::string blank(int count = 80) { return std::string(static_cast<std::size_t>(count), ' '); }

}  // namespace pcs::testing
