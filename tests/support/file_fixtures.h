// Small helpers of the file tests: a directory of its own, a file's bytes, files
// and links made by hand.
#pragma once

#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>

#include "support/editor_rig.h"
#include "support/nobody.h"
#include "support/text.h"

namespace pcs::testing {

// A fresh directory under the temporary one, removed with all it holds.
struct TemporaryDirectory {
    std::filesystem::path path;
    TemporaryDirectory() {
        std::string pattern = (std::filesystem::temp_directory_path() / "pcs-test-XXXXXX").string();
        path = ::mkdtemp(pattern.data());
    }
    ~TemporaryDirectory() {
        std::error_code ignored;
        std::filesystem::permissions(path, std::filesystem::perms::all, ignored);
        std::filesystem::remove_all(path, ignored);
    }
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;
};

inline std::string contents(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

inline void makeFile(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

enum class Privileges { Kept, Dropped };

// Runs `work` in a child process (whose limits die with it), as root or, so that
// permissions hold, as nobody; returns what the child exits with.
inline int inChild(const std::function<int()>& work, Privileges privileges = Privileges::Kept) {
    pid_t child = ::fork();
    if (child == 0) {
        bool drop = privileges == Privileges::Dropped && ::geteuid() == 0;
        if (drop && !dropToNobody()) ::_exit(255);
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

}  // namespace pcs::testing
